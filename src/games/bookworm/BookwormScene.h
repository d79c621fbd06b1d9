#pragma once

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games::Bookworm {

inline constexpr const char* SCENE_NAME = "Game_Bookworm";
// The level data and the words the filler letters must not spell, as the build generates them.
inline constexpr const char* LEVEL_DATA_PATH = "GameConfigurations/Bookworm";

// Registers the scene "Game_Bookworm" and the design assets it loads.
void Register(Engine::SceneManager& scenes, Engine::Assets& assets);

}
