#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace Engine {

// The shared generator, for code that needs no stream of its own. Application seeds it from its options.
class Random {
public:
    static void InitState(std::uint64_t seed) { Generator().Seed(seed); }
    // Integer from [min, max); returns min when max <= min.
    static int Range(int min, int max) { return Generator().Range(min, max); }
    // Float from [min, max], both ends included.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float value() { return Generator().value(); }
    static Vec2 insideUnitCircle() { return Generator().insideUnitCircle(); }
    static RandomGenerator& Generator();
};

}  // namespace Engine
