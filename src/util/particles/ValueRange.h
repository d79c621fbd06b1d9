#pragma once

#include "engine/core/Random.h"

namespace Brambly::Systems::Particles {

// A float range; Draw() picks uniformly from [min, max], both ends included.
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;

    float Draw() const { return Engine::Random::Range(min, max); }
};

}
