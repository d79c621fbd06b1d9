#include "ui/intro/Intro.h"

#include "core/SceneService.h"
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

namespace Quillet::UI {

void Intro::Start() { StartRoutine(HandOver()); }

Engine::Routine Intro::HandOver() {
    co_await Engine::WaitSeconds(PAUSE);
    // The menus are made for one finger at a time.
    Engine::Input::SetMultiTouchEnabled(false);
    if (_scenes) _scenes->LoadMainMenu();
}

}
