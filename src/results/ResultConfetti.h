#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <random>

namespace Quillet::Results {

// Paper confetti that bursts from the top of its rectangle and flutters down over it, on real time.
// It draws from a generator of its own, so a celebration never changes the run's seeded random numbers.
class ResultConfetti : public Engine::Component {
public:
    static constexpr int PIECES = 90;
    static constexpr float FALL_SECONDS = 3.2f;

    // A burst of PIECES paper strips; the strips of an earlier burst go on falling.
    void Burst();
    // Removes every strip at once.
    void Clear();
    int Falling() const;

private:
    std::mt19937 _random{20261224u};
};

}
