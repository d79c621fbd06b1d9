/*
 * Builds a circle fixture in metres from a radius and offset in canvas units; a new radius
 * rebuilds a live shape at once.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    if (hasShape()) Rebuild();
}

// Radius 50 at scale (1, 2) gives 50 * 2 / 100 = 1 metre.
b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) {
    const float metre = Physics2D::UNITS_PER_METRE;
    b2CircleShape circle;
    circle.m_p.Set(offset().x * scale.x / metre, offset().y * scale.y / metre);
    // Box2D needs shapes of some area.
    circle.m_radius = std::max(_radius * std::max(scale.x, scale.y) / metre, 0.005f);
    def.shape = &circle;
    return body.CreateFixture(&def);
}

}  // namespace Engine
