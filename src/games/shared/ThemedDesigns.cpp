/*
 * Derives a theme's design names from the game and theme names alone. Lookup and registration both
 * go through ThemedDesigns, so with the same `only` they agree on the ids.
 */
#include "games/shared/ThemedDesigns.h"

#include "engine/assets/Prefab.h"

#include <algorithm>
#include <memory>

namespace Quillet::Games::Shared {

std::vector<ThemedDesign> ThemedDesigns(std::string_view game, std::initializer_list<Theme> only) {
    std::vector<ThemedDesign> designs;
    for (Theme theme : ALL_THEMES) {
        if (theme == Theme::None) continue;
        // An empty `only` filters nothing; the order comes from ALL_THEMES, whatever the order in
        // `only`.
        if (only.size() > 0 && std::ranges::find(only, theme) == only.end()) continue;
        const std::string folder(ThemeName(theme));
        // Game "Maze" with a theme named "Sea" gives id "Maze_Sea" and music "Music_Sea".
        designs.push_back({theme, std::string(game) + "_" + folder, folder, "Textures/Backgrounds/Game_" + folder,
                           "Music_" + folder});
    }
    return designs;
}

std::optional<ThemedDesign> FindThemedDesign(std::string_view game, std::string_view designId,
                                             std::initializer_list<Theme> only) {
    for (ThemedDesign& design : ThemedDesigns(game, only))
        if (design.id == designId) return std::move(design);
    return std::nullopt;
}

void RegisterThemedDesigns(Engine::PrefabRegistry& prefabs, std::string_view game,
                           std::function<void(Engine::GameObject&, const ThemedDesign&)> build,
                           std::initializer_list<Theme> only) {
    // The registered builders outlive this call, so they share one `build` and each copies its own
    // design.
    auto shared = std::make_shared<decltype(build)>(std::move(build));
    for (const ThemedDesign& design : ThemedDesigns(game, only))
        prefabs.Register("Designs/" + design.id, [shared, design](Engine::GameObject& root) { (*shared)(root, design); });
}

}
