/*
 * Converts a scalar holding a truth value, a signed or unsigned integer, a real or a text into the
 * type a caller asks for. Each conversion visits the held alternative, and the integer ones finish
 * with a range check against limits the caller passes in. Texts are trimmed and must match as a
 * whole, except in ToText, which returns them untouched. Input that does not fit throws
 * ParameterConversionError instead of being clamped or cut short.
 */
#include "navigation/ParameterScalar.h"

#include "navigation/ParameterConversionError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Brambly::Library::Navigation {

namespace {

// Inherits from several lambdas and exposes all their call operators, so std::visit picks the one
// for the held alternative by overload resolution.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only the letters A to Z, so the result does not depend on the locale.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

[[noreturn]] void FailFormat(std::string_view text, const char* target) {
    throw ParameterConversionError("the text \"" + std::string(text) + "\" is not a valid " + target);
}

[[noreturn]] void FailOverflow(const char* target) {
    throw ParameterConversionError(std::string("the value is out of range for ") + target);
}

// Reals become integers by rounding half to even, as the general conversion does.
double RoundedIntegral(double value, const char* target) {
    // NaN has to be stopped here: its comparisons are false, so it would pass the callers' range
    // tests and reach an undefined cast.
    if (!std::isfinite(value)) FailOverflow(target);
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

// Sign and magnitude stay apart so that one parser serves both integer ranges: the magnitude of
// the lowest signed value does not fit a signed 64-bit integer.
struct ParsedInteger {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// Accepts one optional sign followed by decimal digits: " -42 " gives a negative 42, while "12x"
// fails because parsing stops before the x. Too many digits count as out of range, not as a format
// error.
ParsedInteger ParseInteger(std::string_view raw, const char* target) {
    std::string_view text = Trimmed(raw);
    ParsedInteger parsed;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        parsed.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) FailFormat(raw, target);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed.magnitude);
    if (error == std::errc::result_out_of_range) FailOverflow(target);
    if (error != std::errc() || end != text.data() + text.size()) FailFormat(raw, target);
    return parsed;
}

}

bool ParameterScalarConversion::ToBool(const ParameterScalar& value) {
    return std::visit(Overloaded{
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](std::uint64_t u) { return u != 0; },
                          [](double d) { return d != 0.0; },
                          [](const std::string& s) {
                              // Only the two words count, in any letter case: the text "1" throws
                              // although the integer 1 converts to true.
                              const auto text = Trimmed(s);
                              if (EqualsIgnoringCase(text, "true")) return true;
                              if (EqualsIgnoringCase(text, "false")) return false;
                              FailFormat(s, "truth value");
                          },
                      },
                      value);
}

std::int64_t ParameterScalarConversion::ToSigned(const ParameterScalar& value, std::int64_t min, std::int64_t max) {
    constexpr const char* TARGET = "integer";
    // Applies the limits of the requested type: with a range of -128 to 127, a value of 300
    // throws.
    const auto checked = [&](std::int64_t v) {
        if (v < min || v > max) FailOverflow(TARGET);
        return v;
    };
    return std::visit(Overloaded{
                          [&](bool b) { return checked(b ? 1 : 0); },
                          [&](std::int64_t i) { return checked(i); },
                          [&](std::uint64_t u) {
                              // Compared while still unsigned, because a huge value could turn
                              // negative in the cast and pass the check. The comparison needs a
                              // max that is not negative.
                              if (u > static_cast<std::uint64_t>(max)) FailOverflow(TARGET);
                              return checked(static_cast<std::int64_t>(u));
                          },
                          [&](double d) {
                              const double r = RoundedIntegral(d, TARGET);
                              // The upper bound is 2^63 and is itself excluded: the largest signed
                              // value, 2^63 - 1, has no exact double. Casting a real outside this
                              // range would be undefined.
                              if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) FailOverflow(TARGET);
                              return checked(static_cast<std::int64_t>(r));
                          },
                          [&](const std::string& s) {
                              const auto parsed = ParseInteger(s, TARGET);
                              constexpr auto LIMIT =
                                  static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
                              if (parsed.negative) {
                                  // The negative side reaches one further than the positive one,
                                  // so a magnitude of 2^63 is still valid here.
                                  if (parsed.magnitude > LIMIT + 1) FailOverflow(TARGET);
                                  // This magnitude has no positive signed counterpart to negate,
                                  // so the minimum is returned directly.
                                  if (parsed.magnitude == LIMIT + 1)
                                      return checked(std::numeric_limits<std::int64_t>::min());
                                  return checked(-static_cast<std::int64_t>(parsed.magnitude));
                              }
                              if (parsed.magnitude > LIMIT) FailOverflow(TARGET);
                              return checked(static_cast<std::int64_t>(parsed.magnitude));
                          },
                      },
                      value);
}

std::uint64_t ParameterScalarConversion::ToUnsigned(const ParameterScalar& value, std::uint64_t max) {
    constexpr const char* TARGET = "unsigned integer";
    const auto checked = [&](std::uint64_t v) {
        if (v > max) FailOverflow(TARGET);
        return v;
    };
    return std::visit(Overloaded{
                          [&](bool b) { return checked(b ? 1u : 0u); },
                          [&](std::int64_t i) {
                              // Must come before the cast, which would turn -1 into the largest
                              // unsigned value.
                              if (i < 0) FailOverflow(TARGET);
                              return checked(static_cast<std::uint64_t>(i));
                          },
                          [&](std::uint64_t u) { return checked(u); },
                          [&](double d) {
                              const double r = RoundedIntegral(d, TARGET);
                              // The test follows the rounding, so -0.3 becomes negative zero and
                              // passes as 0, while -0.7 becomes -1 and throws.
                              if (r < 0.0 || r >= 18446744073709551616.0) FailOverflow(TARGET);
                              return checked(static_cast<std::uint64_t>(r));
                          },
                          [&](const std::string& s) {
                              const auto parsed = ParseInteger(s, TARGET);
                              // A minus sign is accepted for zero alone: "-0" gives 0, "-5" is out
                              // of range.
                              if (parsed.negative && parsed.magnitude != 0) FailOverflow(TARGET);
                              return checked(parsed.magnitude);
                          },
                      },
                      value);
}

double ParameterScalarConversion::ToReal(const ParameterScalar& value) {
    // Integers beyond 2^53 may lose precision: 9007199254740993 becomes 9007199254740992.
    return std::visit(Overloaded{
                          [](bool b) { return b ? 1.0 : 0.0; },
                          [](std::int64_t i) { return static_cast<double>(i); },
                          [](std::uint64_t u) { return static_cast<double>(u); },
                          [](double d) { return d; },
                          [](const std::string& s) {
                              std::string_view text = Trimmed(s);
                              // std::from_chars reads a leading minus but not a plus, so the plus
                              // is taken off first.
                              if (!text.empty() && text.front() == '+') text.remove_prefix(1);
                              double result = 0.0;
                              const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
                              // The whole text must be used up: "1.5x" parses as 1.5 but stops at
                              // the x and fails. A number too large for a double is reported as a
                              // format error too.
                              if (text.empty() || error != std::errc() || end != text.data() + text.size())
                                  FailFormat(s, "number");
                              return result;
                          },
                      },
                      value);
}

std::string ParameterScalarConversion::ToText(const ParameterScalar& value) {
    return std::visit(Overloaded{
                          [](bool b) { return std::string(b ? "true" : "false"); },
                          [](std::int64_t i) { return std::to_string(i); },
                          [](std::uint64_t u) { return std::to_string(u); },
                          [](double d) {
                              char buffer[32];
                              // Writes the shortest text that reads back as the same double, so
                              // 0.1 gives "0.1". That needs at most 24 characters, and the end
                              // comes from the returned pointer because no terminator is written.
                              const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
                              return std::string(buffer, result.ptr);
                          },
                          [](const std::string& s) { return s; },
                      },
                      value);
}

}
