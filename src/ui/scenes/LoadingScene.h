#pragma once

#include "core/Theme.h"

#include <string>

namespace Engine {
class Scene;
class SceneManager;
}

namespace Quillet::UI {

// What the child reads while a scene loads.
inline constexpr const char* LOADING_CAPTION = "Gleich geht’s los!";
// Drawn above every other scene's canvas.
inline constexpr int LOADING_SORTING_ORDER = 1000;

// The scene "Loading": the scene loader with its panel, a picture of the current theme's friends (the
// start picture before a grade is chosen), hopping dots and the caption.
void BuildLoadingScene(Engine::Scene& scene);
void RegisterLoadingScene(Engine::SceneManager& scenes);
// The packed picture the loading screen shows for a theme.
std::string LoadingPicturePath(Theme theme);

}
