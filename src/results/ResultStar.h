#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "results/ResultRewards.h"

namespace Quillet::Results {

// The star over a result: it jumps for a new best and shakes for a second or third place, again and
// again, on real time (the game stands still behind it).
class ResultStar : public Engine::Component {
public:
    // One jump: up to 1.2 and 20 degrees in 0.5 s, back in 0.3 s, then a rest; 3.7 s a cycle.
    static constexpr float JUMP_CYCLE_SECONDS = 3.7f;
    // One shake: a 10-degree punch in 0.4 s, upright in 0.1 s, then a rest; 3.5 s a cycle.
    static constexpr float SHAKE_CYCLE_SECONDS = 3.5f;

    // Stops the motion that runs and starts `motion` from the upright star (Still only stops).
    void Play(Star motion);
    // Stops the motion and puts the star back to scale 1 and rotation 0.
    void Stop();
    Star Motion() const { return _sequence.IsActive() ? _motion : Star::Still; }

private:
    Engine::Sequence _sequence;
    Star _motion = Star::Still;
};

}
