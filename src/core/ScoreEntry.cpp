/*
 * Filters a typed name one decoded code point at a time, copying the original bytes of those it
 * keeps.
 */
#include "core/ScoreEntry.h"

#include "engine/render/Utf8.h"

namespace Quillet {

namespace {

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}

std::string ScoreEntry::CleanName(std::string_view typed) {
    std::string name;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < typed.size() && letters < NAME_LIMIT;) {
        const auto [code, length] = Engine::Utf8::Decode(typed, at);
        if (!IsControl(code)) {
            name.append(typed.substr(at, length));
            // Only kept code points count, so dropped control characters use up none of the limit.
            ++letters;
        }
        at += length;
    }
    return name.empty() ? std::string(NO_NAME) : name;
}

}
