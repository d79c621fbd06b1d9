#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace Engine {

// 2D affine transform [a c tx; b d ty]: maps p to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Identity() { return {}; }
    // Translation * rotation (degrees, counter-clockwise) * scale, the order a transform applies them.
    static Affine2D TRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
        float rad = rotationDegrees * 3.14159265358979323846f / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    Vec2 MultiplyPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 MultiplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // A degenerate transform (scale 0) inverts to the identity's translation part so points stay finite.
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {1.0f, 0.0f, 0.0f, 1.0f, -tx, -ty};
        float id = 1.0f / det;
        Affine2D r{d * id, -b * id, -c * id, a * id, 0.0f, 0.0f};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace Engine
