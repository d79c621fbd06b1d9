#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

namespace detail {

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <class T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T> && !Streamable<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        std::ostringstream os;
        os << value;
        return os.str();
    }
}

// A numeric argument keeps its value so format codes like {0:F2} or {0:D3} can shape it.
struct FormatArg {
    std::string text;
    bool isNumber = false;
    bool isIntegral = false;
    double number = 0.0;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg arg{FormatArgument(value)};
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        arg.isNumber = true;
        arg.isIntegral = std::is_integral_v<T>;
        arg.number = static_cast<double>(value);
    }
    return arg;
}

std::string FormatImpl(std::string_view pattern, const std::vector<FormatArg>& args);

}  // namespace detail

// Composite formatting with numbered placeholders: Format("{0} von {1}", 3, 5) == "3 von 5".
// Supported: {n}, {n:Fk} / {n:Nk} (k decimals), {n:Dk} (at least k digits), {n:00} (zero-padded integer),
// {n:0.00} (fixed decimals); {{ and }} are literal braces. A missing argument leaves the placeholder as is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::vector<detail::FormatArg> list;
    list.reserve(sizeof...(Args));
    (list.push_back(detail::MakeFormatArg(args)), ...);
    return detail::FormatImpl(pattern, list);
}

}  // namespace Engine
