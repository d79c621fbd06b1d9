#pragma once

#include <functional>
#include <vector>

namespace Engine {
class SceneManager;
}

namespace Quillet::UI {

struct MenuBuild;

// A part of the main menu built by a module the menus cannot depend on (puzzles, results), added by the app.
using MenuPart = std::function<void(MenuBuild&)>;

// Drawn above the game scenes (a game's help and dialogs open over it), below the loading screen.
inline constexpr int MENU_DIALOG_SORTING_ORDER = 100;

// The scene "MainMenu": the painted world of the chosen grade, the grade selection, the game carousel,
// the about page, the game screen's stand-in, the footer, and the difficulty, help and close-app dialogs.
// `parts` are built after the menu's own screens and dialogs, in the order given.
void RegisterMainMenuScene(Engine::SceneManager& scenes, std::vector<MenuPart> parts = {});

}
