#pragma once

#include <string>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::Memory {

// Fills `root` with the design of `designId`: a MemoryDesign with the theme's cards, background and music;
// an unknown id gives the plain fallback.
void BuildDesign(Engine::GameObject& root, const std::string& designId);

// "Designs/Memory_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
