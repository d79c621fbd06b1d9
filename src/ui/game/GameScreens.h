#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/menus/MainMenuScene.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Quillet::UI {

// Builds, under a menu canvas, what shows over a running game: the in-game screen with the pause button
// and the countdown, the bar with points and time, the pause menu and the highscore panel. Their views are
// appended to `navigationViews` for the scene's registry; every part is a navigation screen. The back key
// pauses the game, continues from the pause menu and closes the table over it.
void BuildGameScreens(Engine::GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& navigationViews);

// For a run started without the menus: a kept root over every scene with a navigation of its own and
// the screens above and the `parts` built over them, registered for the services to find. Destroying it
// takes the registrations back.
Engine::GameObject* CreateDirectRunScreens(const std::vector<MenuPart>& parts = {});

}
