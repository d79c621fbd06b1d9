#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// One side's view of a solid contact: `collider` belongs to the receiving object, `otherCollider` to the other.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    // Where the shapes touched when the contact began (world canvas units) and the normal pointing from
    // the other object towards the receiver; zero for stay and exit reports.
    Vec2 point;
    Vec2 normal;
    // The other body's velocity minus the receiver's, in canvas units per second, when the report was made.
    Vec2 relativeVelocity;
};

// Components of an object with a collider implement this to hear about trigger overlaps. Reports arrive
// after the physics step, once per fixed step for "stay", and go to the components of both objects. As
// with solid contacts, at least one of the two needs a simulated dynamic body. A collider destroyed while
// touching gets no exit report, nor does the other side; one switched off reports exit after the next step.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// As ITriggerHandler2D, for contacts between two solid colliders.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Engine
