#pragma once

namespace Engine {
class SceneManager;
}

namespace Quillet::UI {

// Drawn above the game scenes (a game's help and dialogs open over it), below the loading screen.
inline constexpr int MENU_DIALOG_SORTING_ORDER = 100;

// The scene "MainMenu": the painted world of the chosen grade, the grade selection, the game carousel,
// the about page, the game screen's stand-in, the footer, and the difficulty, help and close-app dialogs.
void RegisterMainMenuScene(Engine::SceneManager& scenes);

}
