/*
 * Turns a box's size, taken from the object's rect or set by hand, into a Box2D polygon in metres.
 * The setters rebuild only an existing shape; otherwise the stored values wait for CreateFixture.
 * That method also remembers the rect it read, which ShapeOutdated compares with the current one.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

namespace {
// Box2D needs shapes of some area; a collapsed rect still gets a sliver.
constexpr float MIN_HALF_EXTENT = 0.005f;
}  // namespace

Vec2 BoxCollider2D::size() const { return _fromRect ? transform().rect().size() : _size; }

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    _fromRect = false;
    if (hasShape()) Rebuild();
}

void BoxCollider2D::SizeFromRect() {
    _fromRect = true;
    if (hasShape()) Rebuild();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) {
    _builtRect = transform().rect();
    const Vec2 size = _fromRect ? _builtRect.size() : _size;
    const Vec2 center = (_fromRect ? _builtRect.center() : Vec2{}) + offset();
    const float metre = Physics2D::UNITS_PER_METRE;
    b2PolygonShape box;
    // SetAsBox takes half extents: a side of 100 units at scale 1 gives 100 * 0.5 / 100 = 0.5
    // metres.
    box.SetAsBox(std::max(size.x * scale.x * 0.5f / metre, MIN_HALF_EXTENT),
                 std::max(size.y * scale.y * 0.5f / metre, MIN_HALF_EXTENT),
                 b2Vec2(center.x * scale.x / metre, center.y * scale.y / metre), 0.0f);
    def.shape = &box;
    return body.CreateFixture(&def);
}

bool BoxCollider2D::ShapeOutdated() const { return _fromRect && transform().rect() != _builtRect; }

}  // namespace Engine
