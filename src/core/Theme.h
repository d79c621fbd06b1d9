#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillet {

// One theme per school grade; grade n is theme n. Written as its member name wherever it becomes text.
enum class Theme : std::int32_t {
    None = 0,
    Underwater = 1,
    Jungle = 2,
    Fantasy = 3,
    Space = 4,
};

inline constexpr std::array<Theme, 5> ALL_THEMES = {Theme::None, Theme::Underwater, Theme::Jungle, Theme::Fantasy,
                                                    Theme::Space};

std::string_view ThemeName(Theme theme);
std::optional<Theme> ThemeFromName(std::string_view name);
std::optional<Theme> ThemeFromNumber(std::int64_t number);

}
