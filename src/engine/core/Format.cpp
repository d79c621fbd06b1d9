/*
 * Expands numbered placeholders in a single pass over the pattern. FormatImpl copies literal text
 * and passes each valid placeholder's argument and code to ApplyFormatCode, which shapes numbers
 * and otherwise returns the argument's plain text. Malformed placeholders and unknown codes raise
 * no error: the former stay in the output as written, the latter are ignored.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Engine::detail {

namespace {

std::string FixedDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The sign does not count as a digit: -5 with 3 digits gives "-005".
std::string MinDigits(long long value, int digits) {
    std::string body = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(body.size()) < digits) body.insert(0, static_cast<std::size_t>(digits) - body.size(), '0');
    return value < 0 ? "-" + body : body;
}

bool AllChars(std::string_view s, char c) {
    for (char ch : s)
        if (ch != c) return false;
    // Empty text does not count as a match, so codes such as ".00" or "0." are not zero patterns.
    return !s.empty();
}

std::string ApplyFormatCode(const FormatArg& arg, std::string_view code) {
    if (code.empty() || !arg.isNumber) return arg.text;
    char kind = code[0];
    std::string_view rest = code.substr(1);
    // Stays -1 when no digits follow the letter; then F and N use 2 decimals and D adds no
    // padding.
    int precision = -1;
    bool numericRest = true;
    for (char ch : rest) numericRest = numericRest && ch >= '0' && ch <= '9';
    if (numericRest && !rest.empty()) precision = std::stoi(std::string(rest));
    switch (kind) {
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            if (numericRest) return FixedDecimals(arg.number, precision < 0 ? 2 : precision);
            // A code like "Fx" lands here, fails the zero-pattern test below too, and ends as
            // plain text.
            break;
        case 'D':
        case 'd':
            // Fractions are rounded, halves away from zero: 2.5 with D3 gives "003".
            if (numericRest) return MinDigits(std::llround(arg.number), precision < 0 ? 0 : precision);
            break;
        default:
            break;
    }
    // Custom zero patterns: "00" pads, "0.00" fixes the decimals.
    std::size_t dot = code.find('.');
    std::string_view whole = code.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : code.substr(dot + 1);
    if (AllChars(whole, '0') && (dot == std::string_view::npos || AllChars(frac, '0'))) {
        int decimals = static_cast<int>(frac.size());
        std::string text = FixedDecimals(arg.number, decimals);
        // The sign is taken off so that zeros go between it and the digits. With "00.00", -3.14159
        // becomes "-3.14", then "3.14", is padded to "03.14" and returned as "-03.14".
        bool negative = !text.empty() && text[0] == '-';
        if (negative) text.erase(0, 1);
        std::size_t intLen = text.find('.');
        if (intLen == std::string::npos) intLen = text.size();
        if (intLen < whole.size()) text.insert(0, whole.size() - intLen, '0');
        return negative ? "-" + text : text;
    }
    return arg.text;
}

}  // namespace

std::string FormatImpl(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" prints {0} and uses no
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        // A single closing brace also passes through here as ordinary text.
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::size_t colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view code = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        bool valid = !indexText.empty();
        std::size_t index = 0;
        for (char ch : indexText) {
            valid = valid && ch >= '0' && ch <= '9';
            // Builds the decimal index: "12" gives 1, then 12. After a non-digit the value is
            // meaningless, but valid is already false and is tested first.
            index = index * 10 + static_cast<std::size_t>(ch - '0');
        }
        if (!valid || index >= args.size()) {
            // Also reached by "{}" and "{x}"; the braces are copied along with the content.
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += ApplyFormatCode(args[index], code);
        }
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace Engine::detail
