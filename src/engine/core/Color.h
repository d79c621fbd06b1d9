/*
 * A plain RGBA value type made for constant expressions, with blending and channel-wise
 * arithmetic. Lerp limits its factor and hands over to LerpUnclamped. No constructor or operator
 * clamps channels, so sums and differences can leave 0..1 and stay that way until the caller deals
 * with them.
 */
#pragma once

namespace Engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0..255 channels, e.g. FromBytes(0xFF, 0x80, 0x00).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The int channels are not range-checked; 0x80 gives 128 / 255, about 0.502.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // t is clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(x, y, t);
    }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Only declared here, because Color is incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color YELLOW;
    static const Color GRAY;

    // Channel-wise product (tinting).
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Alpha is scaled too: WHITE * 0.5f is half transparent. Chain WithAlpha to keep the opacity.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Exact float comparison, so computed colours may differ by rounding.
    friend constexpr bool operator==(Color x, Color y) = default;
};

inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure yellow: comparing it with Color(1, 1, 0) yields false.
inline constexpr Color Color::YELLOW{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace Engine
