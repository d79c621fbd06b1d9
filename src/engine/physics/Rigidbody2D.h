#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the next step (mass × units per second squared); Impulse: changes velocity at once.
enum class ForceMode2D { Force, Impulse };

// A body simulated by the 2D physics. Colliders on the same object are its shapes. Values are in canvas
// units (velocity in units per second) and degrees; all of them may be set before the body exists.
// Each fixed step moves the object's transform to the body; moving the transform (a tween, a drag)
// moves the body to it before the next step.
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    // Switching keeps the velocity (static bodies have none); a dynamic body gets its mass back.
    void SetBodyType(RigidbodyType2D type);
    // A body that is not simulated neither moves nor touches anything, and queries do not see its colliders.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // World position of the body (the object's pivot) and its rotation about z.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Kinematic bodies: moves to `position` during the next step, pushing what is in the way; it stops there
    // unless called again. Other bodies: teleport.
    void MovePosition(Vec2 position);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Linear and angular damping (per second).
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // Kilograms; the colliders' shapes set only the distribution. 1 by default.
    float mass() const { return _mass; }
    void SetMass(float mass);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    bool IsAwake() const;
    void WakeUp();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld2D;

    b2Body* body() const { return _entry.body; }
    void ApplyMass();
    void RebuildColliders();
    // Called by the world before each step and after it.
    void BeforeStep(float seconds);
    void AfterStep();

    detail::BodyEntry _entry;
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _mass = 1.0f;
    bool _freezeRotation = false;
    bool _hasMoveTarget = false;
    bool _moving = false;
    Vec2 _moveTarget;
};

}  // namespace Engine
