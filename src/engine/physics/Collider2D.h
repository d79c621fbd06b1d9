#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsWorld2D.h"

class b2Fixture;
struct b2FixtureDef;

namespace Engine {

class Rigidbody2D;

// A shape of the 2D physics on this object, in the object's local canvas units (scaled with the
// transform). With a Rigidbody2D on the object it is one of the body's shapes; without one it stands
// still where its transform is (and follows the transform when that is moved). A trigger reports
// overlaps but pushes nothing. Switching the component (or its object) off takes the shape away.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // 0..31; the overlap queries filter by it.
    int layer() const { return _layer; }
    void SetLayer(int layer);
    // Kilograms per square metre; shares the body's mass between its colliders.
    float density() const { return _density; }
    void SetDensity(float density);
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider is a shape of, or nullptr when it has none of its own.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the shape, where it is now, contains the world point.
    bool OverlapPoint(Vec2 worldPoint) const;
    bool hasShape() const { return _fixture != nullptr; }

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in body space (metres) for a transform of the given lossy scale; adds it to `def`'s body.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) = 0;
    // Size changes that the shape follows without a call (a collider sized from its rect).
    virtual bool ShapeOutdated() const { return false; }
    // Rebuilds the shape from the current settings; the world then sees it at once.
    void Rebuild();

private:
    friend class Rigidbody2D;
    friend class PhysicsWorld2D;

    void DropShape();
    // Before each step: rebuilds after a change of scale or of what the shape follows.
    void BeforeStep();

    detail::BodyEntry _ownBody;
    b2Fixture* _fixture = nullptr;
    Vec3 _builtScale;
    bool _isTrigger = false;
    Vec2 _offset;
    int _layer = 0;
    float _density = 1.0f;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
};

}  // namespace Engine
