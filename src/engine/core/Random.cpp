/*
 * Creates the shared generator on first use, seeded from the clock.
 */
#include "engine/core/Random.h"

namespace Engine {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator = RandomGenerator::FromClock();
    return generator;
}

}  // namespace Engine
