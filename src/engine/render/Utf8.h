#pragma once

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

inline bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the letter starting at `at` ends: its continuation bytes belong to it, so a cut there never
// splits an umlaut.
inline std::size_t NextBoundary(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuation(text[end])) ++end;
    return end;
}

}  // namespace Engine::Utf8
