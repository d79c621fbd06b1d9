/*
 * A small value type for 2D arithmetic, passed and returned by copy. Nearly all of it is
 * constexpr; only the functions that need a square root, directly or through magnitude(), run
 * without it.
 */
#pragma once

#include <cmath>

namespace Engine {

// 2D vector in canvas units (y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and it avoids the square root.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        float m = magnitude();
        // {3, 4} has length 5 and gives {0.6, 0.8}. A length of 1e-6 or less gives the zero vector
        // instead of dividing by almost nothing.
        return m > 1e-6f ? Vec2{x / m, y / m} : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    // t is clamped to [0, 1].
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
        // Goes past the ends when t does: from 2 to 6, t = 1.5 gives 8, where Lerp stops at 6.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the components exactly, without tolerance, so results of different calculations may
    // differ by rounding.
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

}  // namespace Engine
