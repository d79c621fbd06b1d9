#pragma once

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games::WordGrid {

inline constexpr const char* SCENE_NAME = "Game_WordGrid";
// The level data the build generates.
inline constexpr const char* LEVEL_DATA_PATH = "GameConfigurations/WordGrid";

// Registers the scene "Game_WordGrid" and the design assets it loads.
void Register(Engine::SceneManager& scenes, Engine::Assets& assets);

}
