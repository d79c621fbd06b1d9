#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace Engine {

class Collider2D;

// Scene-wide physics settings and overlap queries. Positions and sizes are world canvas units (y up);
// the simulation runs in metres at UNITS_PER_METRE canvas units each, in fixed steps of game time.
// Queries see objects where their transforms are now, also when they were moved since the last step.
class Physics2D {
public:
    static constexpr float UNITS_PER_METRE = 100.0f;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

    // Canvas units per second squared; (0, -981) by default, reset for every new Application.
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    // Colliders (solid and trigger) on layers in `layerMask` that contain the point, overlap the circle or
    // overlap the rectangle (boxes carry Box2D's skin of one canvas unit there). The single forms return
    // the most recently created of them, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t layerMask = ALL_LAYERS);
    static Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = ALL_LAYERS);
    static Collider2D* OverlapRect(const Rect& area, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapRectAll(const Rect& area, std::uint32_t layerMask = ALL_LAYERS);
};

}  // namespace Engine
