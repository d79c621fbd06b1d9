/*
 * Looks up the state machine on each show or hide and writes the rate before the open flag; with
 * no machine, it only logs a warning.
 */
#include "navigation/PanelAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "navigation/IAnimationStateMachine.h"

#include <limits>

namespace Brambly::Library::Navigation {

void PanelAnimation::DoShow(float duration, NavigationDirection) { Drive(duration, true); }

void PanelAnimation::DoHide(float duration, NavigationDirection) { Drive(duration, false); }

void PanelAnimation::Drive(float duration, bool open) {
    auto* machine = GetComponent<IAnimationStateMachine>();
    if (machine == nullptr) {
        Engine::Log::Warning("{0}: an animated panel needs an animation state machine", gameObject().name());
        return;
    }
    // A duration of 0.4 gives a rate of 2.5; zero or less takes the largest float, which avoids
    // dividing by zero.
    machine->SetFloat(ANIMATION_TIME_PARAMETER, duration > 0.0f ? 1.0f / duration : std::numeric_limits<float>::max());
    machine->SetBool(IS_OPEN_PARAMETER, open);
}

}
