#pragma once

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games::SpeedReading {

inline constexpr const char* SCENE_NAME = "Game_SpeedReading";

// Registers the scene "Game_SpeedReading" and the design assets it loads.
void Register(Engine::SceneManager& scenes, Engine::Assets& assets);

}
