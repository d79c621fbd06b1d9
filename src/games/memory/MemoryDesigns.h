#pragma once

#include "games/shared/ThemedDesigns.h"

#include <optional>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::Memory {

// The designs are "Memory_<Theme>".
inline constexpr const char* DESIGN_GAME = "Memory";

// Fills `root` with a MemoryDesign with the theme's cards; none gives the plain fallback.
void BuildDesign(Engine::GameObject& root, const std::optional<Shared::ThemedDesign>& design);

// "Designs/Memory_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
