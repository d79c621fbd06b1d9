#pragma once

#include "games/shared/ThemedDesigns.h"

#include <optional>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::SyllableBridge {

// The designs are "SyllableBridge_<Theme>", for the grades the game is offered in.
inline constexpr const char* DESIGN_GAME = "SyllableBridge";
inline constexpr std::initializer_list<Theme> DESIGN_THEMES = {Theme::Underwater, Theme::Jungle, Theme::Fantasy};

// Fills `root` with the design of a theme (its art and character); none gets the plain fallback, which
// draws in colours and shows the syllable symbols only.
void BuildDesign(Engine::GameObject& root, const std::optional<Shared::ThemedDesign>& design);

// "Designs/SyllableBridge_<Theme>" for the themes the game is offered in.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
