/*
 * Produces random numbers from one 64-bit state: each draw advances it by a multiply and an add,
 * then scrambles the old value into 32 bits. The ranges, floats and points are built on that draw.
 */
#include "engine/core/RandomGenerator.h"

#include <chrono>

namespace Engine {

RandomGenerator RandomGenerator::FromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return RandomGenerator(static_cast<std::uint64_t>(now));
}

void RandomGenerator::Seed(std::uint64_t seed) {
    _state = 0;
    // Forced odd: with an even increment the state would no longer pass through all 2^64 values.
    _increment = (seed << 1u) | 1u;
    NextUInt();
    _state += 0x853c49e6748fea9bULL ^ seed;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow int. For a span of 3 the limit below is 2^32 % 3
    // = 1, so only a draw of 0 is repeated.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t r;
    do {
        r = NextUInt();
    } while (r < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float RandomGenerator::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }

Vec2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        // Braces fix the order: x is drawn before y.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace Engine
