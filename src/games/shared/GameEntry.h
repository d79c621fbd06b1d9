#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class PrefabRegistry;
class Scene;
}

namespace Quillet::Games {

// Everything the program, the build and the tests need to know of one game. Each game makes its own in
// its folder (`<Game>::Entry()`); the registry lists them.
struct GameEntry {
    // The catalogue id, also the name of the game's scene.
    std::string id{};
    // Builds the scene: the controller at the root, the game's layers and its fallback design.
    std::function<void(Engine::Scene&)> buildScene{};
    // Registers the design assets "Designs/<id>" the scene loads; empty for a game without any.
    std::function<void(Engine::PrefabRegistry&)> registerDesigns{};
    // Adds the component that plays the game like a child to the root object of its scene; empty for a
    // game without one.
    std::function<void(Engine::GameObject& gameRoot)> addAutoPlayer{};
    // The packed content the game plays from, as an asset path without extension ("GameConfigurations/X");
    // a new tutorial is recorded when it changes.
    std::string contentFile{};
    // The tutorial clips are recorded from an autoplayed run (else they are made from the thumbnail).
    bool recordsTutorial = false;
    // The game cheers its own sets; the game service plays no motivation at multiples of five for it.
    bool playsOwnMotivation = false;
};

}
