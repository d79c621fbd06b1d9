#pragma once

#include <string>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::SyllableBridge {

// Fills `root` with the design of `designId` (a theme's art, music and character); an unknown id gets the
// plain fallback, which draws in colours and shows the syllable symbols only.
void BuildDesign(Engine::GameObject& root, const std::string& designId);

// "Designs/SyllableBridge_<Theme>" for the themes the game is offered in.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
