#pragma once

#include <string>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::SpeedReading {

// Fills `root` with the design of `designId`: fish in the sea, chests in the jungle, ink blots from a
// magic ink pot, flying saucers in space; an unknown id gives plain answers that pop up.
void BuildDesign(Engine::GameObject& root, const std::string& designId);

// "Designs/SpeedReading_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
