#pragma once

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games::SyllableBridge {

inline constexpr const char* SCENE_NAME = "Game_SyllableBridge";

// Registers the scene "Game_SyllableBridge" and the design assets it loads.
void Register(Engine::SceneManager& scenes, Engine::Assets& assets);

}
