#pragma once

#include "core/Theme.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::Shared {

// A game's design for one grade theme, named and placed as every game names and places it: the design
// "<Game>_<Theme>", its pictures in a folder named after the theme, the theme's background picture and
// its music.
struct ThemedDesign {
    Theme theme = Theme::None;
    std::string id;
    std::string folder;
    // The picture path "Textures/Backgrounds/Game_<Theme>".
    std::string background;
    // The audio item "Music_<Theme>".
    std::string music;

    int Grade() const { return static_cast<int>(theme); }
};

// The game's design of every theme, in grade order; a game offered in fewer grades names its themes.
std::vector<ThemedDesign> ThemedDesigns(std::string_view game, std::initializer_list<Theme> only = {});
// The themed design with this id, none for any other id (the fallback's, a test's).
std::optional<ThemedDesign> FindThemedDesign(std::string_view game, std::string_view designId,
                                             std::initializer_list<Theme> only = {});

// The row of a game's own table of looks (rows with a `theme`) for `theme`; none when it has no row.
template <class Look, std::size_t N>
const Look* LookFor(const Look (&looks)[N], Theme theme) {
    for (const Look& look : looks)
        if (look.theme == theme) return &look;
    return nullptr;
}

// Registers the design asset "Designs/<id>" of each themed design; `build` fills the copy's root.
void RegisterThemedDesigns(Engine::PrefabRegistry& prefabs, std::string_view game,
                           std::function<void(Engine::GameObject&, const ThemedDesign&)> build,
                           std::initializer_list<Theme> only = {});

}
