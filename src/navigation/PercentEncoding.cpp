/*
 * Escapes the bytes of a text for use in a URI and turns such escapes back. Encode works byte by
 * byte. Decode gathers neighbouring escapes in an EscapeRun, because one character may span
 * several of them, and FlushRun writes the run out before the next literal character or at the
 * end.
 */
#include "navigation/PercentEncoding.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Brambly::Library::Navigation {

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const std::vector<unsigned char>& bytes, std::size_t i) {
    const unsigned char lead = bytes[i];
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else
        return 0;
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[i + k] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not text.
    if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000)) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    if (codePoint > 0x10FFFF) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += HEX_DIGITS[byte >> 4];
    out += HEX_DIGITS[byte & 0x0F];
}

// A run of consecutive escapes: the bytes they stand for, and where the run starts in the text (each
// escape is three characters).
struct EscapeRun {
    std::vector<unsigned char> bytes;
    std::size_t start = 0;
};

// Bytes that form no text keep their escapes exactly as written, so decoding never rewrites them.
void FlushRun(std::string& out, const EscapeRun& run, std::string_view text) {
    std::size_t i = 0;
    while (i < run.bytes.size()) {
        const std::size_t length = Utf8SequenceLength(run.bytes, i);
        if (length == 0) {
            // Each escape took three characters, so byte i was written at start + 3 * i. In
            // "%C3%28" the C3 lacks a continuation byte and stays "%C3", while 28 becomes "(",
            // giving "%C3(".
            out.append(text.substr(run.start + 3 * i, 3));
            ++i;
            continue;
        }
        out.append(reinterpret_cast<const char*>(run.bytes.data() + i), length);
        i += length;
    }
}

}

std::string PercentEncoding::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; as an unsigned byte its shifted high half stays within 0 to 15, a
        // valid index into HEX_DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte))
            out += c;
        else
            AppendEscaped(out, byte);
    }
    return out;
}

std::string PercentEncoding::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    EscapeRun run;
    std::size_t i = 0;
    while (i < text.size()) {
        // Two characters have to follow the percent sign; a trailing "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto high = HexValue(text[i + 1]);
            const auto low = HexValue(text[i + 2]);
            if (high && low) {
                if (run.bytes.empty()) run.start = i;
                run.bytes.push_back(static_cast<unsigned char>(*high * 16 + *low));
                i += 3;
                continue;
            }
        }
        // The pending run comes before this character in the text, so it is written first.
        FlushRun(out, run, text);
        run.bytes.clear();
        out += text[i];
        ++i;
    }
    FlushRun(out, run, text);
    return out;
}

}
