#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"

#include <numbers>

namespace Engine::detail {

std::vector<float> ShakeAngles(int waypoints, float randomness) {
    // The shared generator, so that a seeded game shakes the same way every run.
    constexpr float PI = std::numbers::pi_v<float>;
    const float spread = std::clamp(randomness, 0.0f, 180.0f) * PI / 180.0f;
    std::vector<float> angles;
    float angle = Random::Range(-spread, spread);
    for (int i = 0; i < waypoints; ++i) {
        angles.push_back(angle);
        angle += PI + Random::Range(-spread, spread);
    }
    return angles;
}

}
