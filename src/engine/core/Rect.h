/*
 * Stores a rectangle as one corner plus a size and derives its edges, centre and hit test from
 * them on each call, so no second copy of an edge can fall out of step.
 */
#pragma once

#include "engine/core/Vec2.h"

namespace Engine {

// Axis-aligned rectangle: (x, y) is the bottom-left corner (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vec2 position, Vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // The bounds are not sorted: MinMax(2, 0, 1, 1) has width -1, and Contains is then false
        // for every point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    // Edges inclusive at min, exclusive at max.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Compares the four floats exactly, without tolerance, so rectangles that differ only by
    // rounding are unequal.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace Engine
