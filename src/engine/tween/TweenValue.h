#pragma once

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <cmath>
#include <concepts>

namespace Engine::detail {

// Values a tween can move: anything with +, - and scaling by a float (floats, vectors, colours).
template <class T>
concept Interpolable = requires(const T& a, const T& b, float t) {
    { a + (b - a) * t } -> std::convertible_to<T>;
};

// Exactly b at t = 1, so that a finished tween stands on its end value and not one rounding away.
template <Interpolable T>
T Mix(const T& a, const T& b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

// A shake waypoint: `strength` per axis, turned to `angle`, scaled by `fade`.
inline float ShakeOffset(float strength, float angle, float fade) { return strength * std::cos(angle) * fade; }
inline Vec2 ShakeOffset(Vec2 strength, float angle, float fade) {
    return {strength.x * std::cos(angle) * fade, strength.y * std::sin(angle) * fade};
}
// Shakes stay in the drawing plane: z (depth, or the z of a scale) is not shaken.
inline Vec3 ShakeOffset(Vec3 strength, float angle, float fade) { return ShakeOffset(strength.xy(), angle, fade); }

}
