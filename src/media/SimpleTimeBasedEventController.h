#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "media/TimeBasedEventCollection.h"

namespace Brambly::Media {

// Runs a cue collection on game time and passes its reports on.
class SimpleTimeBasedEventController final : public Engine::Component {
public:
    TimeBasedEventCollection cues;
    bool running = false;

    Engine::Event<const TimeBasedEventInfo&> TimeBasedEventChanged;

    float clock() const { return _clock; }
    void SetClock(float seconds) { _clock = seconds; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Forward(const TimeBasedEventInfo& info);

    float _clock = 0.0f;
};

}  // namespace Brambly::Media
