/*
 * Answers overlap queries in canvas units by asking the Box2D world in metres. The All variants
 * build a bounding box and an exact test and hand both to Query, which collects candidates,
 * filters them by layer and test, and sorts the hits by instance ID. The single-result variants
 * take the last of that list, so they return the hit with the highest ID, or nullptr when there is
 * none.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {

b2Vec2 Metres(Vec2 units) { return {units.x / Physics2D::UNITS_PER_METRE, units.y / Physics2D::UNITS_PER_METRE}; }

class CollectFixtures final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning true keeps the search going; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

// Colliders whose fixtures pass `test`, among those whose bounds touch the box; oldest first.
std::vector<Collider2D*> Query(const b2AABB& box, std::uint32_t layerMask,
                               const std::function<bool(b2Fixture&)>& test) {
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    // Transforms moved since the last step have to reach the bodies first, or the query would see
    // old positions.
    world.SyncTransformsToBodies();
    CollectFixtures collect;
    // Box2D searches with enlarged bounds, so this yields candidates that may not touch the box at
    // all; the exact test below decides.
    world.world().QueryAABB(&collect, box);
    std::vector<Collider2D*> hits;
    for (b2Fixture* fixture : collect.found) {
        // Collider2D::Rebuild stores this pointer in each fixture it has made.
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if ((Physics2D::LayerBit(collider->layer()) & layerMask) == 0 || !test(*fixture)) continue;
        hits.push_back(collider);
    }
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return hits;
}

bool OverlapsShape(b2Fixture& fixture, const b2Shape& shape) {
    b2Transform identity;
    identity.SetIdentity();
    // The query shape is already in world metres, hence the identity transform. Index 0 is enough
    // because circles and polygons have a single child.
    return b2TestOverlap(fixture.GetShape(), 0, &shape, 0, fixture.GetBody()->GetTransform(), identity);
}

Collider2D* Newest(const std::vector<Collider2D*>& hits) { return hits.empty() ? nullptr : hits.back(); }

}  // namespace

Vec2 Physics2D::gravity() { return PhysicsWorld2D::Current().gravity(); }

void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld2D::Current().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
    const b2Vec2 p = Metres(point);
    b2AABB box;
    box.lowerBound = p;
    // A box without area is enough to find the fixtures around a point.
    box.upperBound = p;
    return Query(box, layerMask, [&](b2Fixture& fixture) { return fixture.TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    return Newest(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_p = Metres(center);
    // A negative radius counts as 0, which keeps the lower bound from passing the upper one.
    circle.m_radius = std::max(radius, 0.0f) / UNITS_PER_METRE;
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    return Query(box, layerMask, [&](b2Fixture& fixture) { return OverlapsShape(fixture, circle); });
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    return Newest(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapRectAll(const Rect& area, std::uint32_t layerMask) {
    b2AABB box;
    box.lowerBound = Metres(area.min());
    box.upperBound = Metres(area.max());
    b2PolygonShape rectangle;
    const b2Vec2 half = 0.5f * (box.upperBound - box.lowerBound);
    // Box2D polygons need some area, so a rect of zero width or height is tested as a thin sliver
    // instead.
    rectangle.SetAsBox(std::max(half.x, b2_linearSlop), std::max(half.y, b2_linearSlop), box.GetCenter(), 0.0f);
    // The polygon's skin would let shapes that only come near count as overlapping.
    rectangle.m_radius = 0.0f;
    return Query(box, layerMask, [&](b2Fixture& fixture) { return OverlapsShape(fixture, rectangle); });
}

Collider2D* Physics2D::OverlapRect(const Rect& area, std::uint32_t layerMask) {
    return Newest(OverlapRectAll(area, layerMask));
}

}  // namespace Engine
