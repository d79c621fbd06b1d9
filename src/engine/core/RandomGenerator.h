#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace Engine {

// Small deterministic generator (PCG32): the same seed gives the same sequence on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    // Seeded from the clock.
    static RandomGenerator FromClock();

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // Integer from [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Float from [min, max], both ends included.
    float Range(float min, float max);
    // Float from [0, 1], both ends included.
    float value();
    // Uniform point inside the circle of radius 1.
    Vec2 insideUnitCircle();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace Engine
