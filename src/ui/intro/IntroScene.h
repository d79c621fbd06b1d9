#pragma once

#include "core/AppSettings.h"

namespace Engine {
class SceneManager;
}

namespace Quillet::UI {

// The scene "Intro": the app's settings, the start picture with the logo, and the hand-over to the menu.
// The settings object takes `settings` as its scene values.
void RegisterIntroScene(Engine::SceneManager& scenes, const Brambly::Library::Build::AppSettingsValues& settings);

}
