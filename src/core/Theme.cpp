/*
 * Converts themes to and from their stored names and numbers; unknown input gives an empty name or
 * none.
 */
#include "core/Theme.h"

namespace Quillet {

namespace {

// Indexed by the enum's number and parallel to ALL_THEMES, so a new theme must take the same
// position in both arrays.
constexpr std::array<std::string_view, 5> NAMES = {"None", "Underwater", "Jungle", "Fantasy", "Space"};

}

std::string_view ThemeName(Theme theme) {
    const auto index = static_cast<std::size_t>(theme);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

std::optional<Theme> ThemeFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return ALL_THEMES[i];
    return std::nullopt;
}

std::optional<Theme> ThemeFromNumber(std::int64_t number) {
    if (number < 0 || number >= static_cast<std::int64_t>(ALL_THEMES.size())) return std::nullopt;
    return ALL_THEMES[static_cast<std::size_t>(number)];
}

}
