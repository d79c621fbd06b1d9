/*
 * The 3D counterpart of Vec2, with the same arithmetic carried through z as well. A Vec2 turns
 * into a Vec3 by itself, but the way back has to be written out, so z is not dropped unnoticed.
 */
#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace Engine {

// 3D vector; in the UI only x/y place things, z is carried along (positions, euler angles, scales).
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    // Two arguments leave z at 0, which matters for scales: use One() or pass z to keep that axis
    // at 1.
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit because game code passes 2D points where positions are 3D; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Vec2 xy() const { return {x, y}; }
    // Explicit, unlike the conversion from Vec2, because it loses z.
    explicit constexpr operator Vec2() const { return {x, y}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float m = magnitude();
        // {1, 2, 2} has length 3 and gives about {0.33, 0.67, 0.67}; a length of 1e-6 or less
        // gives zero.
        return m > 1e-6f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }

    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // z counts here: {3, 4, 0} and {3, 4, 12} are 12 apart although they share the same x/y.
    // Compare xy() for a distance in the plane.
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    // t is clamped to [0, 1].
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
        // z is interpolated along with x and y, so mixing a converted 2D point with a 3D one pulls
        // z towards 0.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

}  // namespace Engine
