/*
 * Adds up frame time while `running` is set, moves the cue collection to that time and raises its
 * reports again as its own event. Stopping keeps the clock where it stood, and the listener added
 * in Awake is removed in OnDestroy.
 */
#include "media/SimpleTimeBasedEventController.h"

#include "engine/core/Time.h"

namespace Brambly::Media {

void SimpleTimeBasedEventController::Awake() {
    cues.AddTimeBasedEventDataChangedListener(this, &SimpleTimeBasedEventController::Forward);
}

void SimpleTimeBasedEventController::OnDestroy() {
    cues.RemoveTimeBasedEventDataChangedListener(this, &SimpleTimeBasedEventController::Forward);
}

void SimpleTimeBasedEventController::Update() {
    if (!running) return;
    _clock += Engine::Time::deltaTime();
    cues.SetTime(_clock);
}

void SimpleTimeBasedEventController::Forward(const TimeBasedEventInfo& info) { TimeBasedEventChanged.Invoke(info); }

}  // namespace Brambly::Media
