/*
 * Converts between UTF-8 bytes and code points and lowers German letters, so that callers can
 * index a word by letter instead of by byte. Decoding reads the length from the lead byte and then
 * adds six bits per following byte; encoding reverses this.
 */
#include "Utf8.h"

#include <stdexcept>

namespace Quillet::Tools::Words {

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
        }
        // The last byte of the sequence must exist before the loop below reads it.
        if (i + extra >= text.size() && extra > 0)
            throw std::runtime_error("truncated UTF-8 in \"" + std::string(text) + "\"");
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
            // For ä the bytes C3 A4 give 3, then 3 * 64 + 0x24 = 0xE4.
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // ß is 0xDF: the upper bits give C3 and the lower six give 9F.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

char32_t ToLowerGerman(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    // These umlauts also lie 32 below their small forms, as Ä 0xC4 and ä 0xE4 do.
    if (c == U'Ä' || c == U'Ö' || c == U'Ü')
        return c + 32;
    return c;
}

// Keeps the length, so break positions found in the lowered word also fit the original;
// Syllabifier::Split relies on this.
std::u32string ToLowerGerman(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t& c : out)
        c = ToLowerGerman(c);
    return out;
}

}
