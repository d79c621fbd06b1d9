#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

// A corner of a triangle in screen pixels (origin top-left, y downwards) with its tint and texture coordinate.
struct RenderVertex {
    float x = 0.0f;
    float y = 0.0f;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

// An axis-aligned rectangle of screen pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
};

// A colour channel 0..1 (clamped) as 0..255.
inline uint8_t ChannelToByte(float channel) { return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

}  // namespace Engine
