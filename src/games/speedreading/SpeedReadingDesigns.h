#pragma once

#include "games/shared/ThemedDesigns.h"

#include <optional>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::SpeedReading {

// The designs are "SpeedReading_<Theme>".
inline constexpr const char* DESIGN_GAME = "SpeedReading";

// Fills `root` with the design of a theme: fish in the sea, chests in the jungle, ink blots from a magic
// ink pot, flying saucers in space; none gives plain answers that pop up.
void BuildDesign(Engine::GameObject& root, const std::optional<Shared::ThemedDesign>& design);

// "Designs/SpeedReading_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
