/*
 * Turns typed text into a storable player name. CleanName walks the UTF-8 text one code point at a
 * time, using Decode for the step width, and copies the original bytes of whatever is not a
 * control character.
 */
#include "core/ScoreEntry.h"

namespace Quillet {

namespace {

// The code point of the UTF-8 sequence at `at` and its length; a broken sequence counts as one byte.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    // A sequence cut off by the end of the text is also taken as a single byte, so reading stays
    // within the view.
    if (length == 1 || at + length > text.size()) return {lead, 1};
    // Masks the length bits off the lead byte: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}

std::string ScoreEntry::CleanName(std::string_view typed) {
    std::string name;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < typed.size() && letters < NAME_LIMIT;) {
        const auto [code, length] = Decode(typed, at);
        if (!IsControl(code)) {
            name.append(typed.substr(at, length));
            // Counts code points, not bytes, and dropped control characters do not use up the
            // limit.
            ++letters;
        }
        at += length;
    }
    return name.empty() ? std::string(NO_NAME) : name;
}

}
