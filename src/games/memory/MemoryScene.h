#pragma once

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games::Memory {

inline constexpr const char* SCENE_NAME = "Game_Memory";

// Registers the scene "Game_Memory" and the design assets it loads.
void Register(Engine::SceneManager& scenes, Engine::Assets& assets);

}
