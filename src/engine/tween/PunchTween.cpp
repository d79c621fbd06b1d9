/*
 * Computes the fading sine wave that PunchTween multiplies by its punch.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::detail {

float PunchWave(float x, int vibrato, float elasticity) {
    x = std::clamp(x, 0.0f, 1.0f);
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * x);
    // The factor 1 - x forces an exact zero at the end, where the float sine misses it.
    return (1.0f - x) * (swing < 0.0f ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing);
}

}
