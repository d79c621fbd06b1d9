#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around offset; the radius scales with the larger of the transform's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) override;

private:
    float _radius = 50.0f;
};

}  // namespace Engine
