#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SystemHandle.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

class b2Body;
class b2World;

namespace Engine {

class Collider2D;
class Component;
class Rigidbody2D;

namespace detail {

// A Box2D body (whose user data points here) and the transform it follows; owned by a Rigidbody2D, or
// by a collider without one.
struct BodyEntry {
    b2Body* body = nullptr;
    Component* owner = nullptr;
    // Set when the owner is a Rigidbody2D, which the world then moves before and after each step.
    Rigidbody2D* rigidbody = nullptr;
    // Transform version after the last sync in either direction: anything newer was moved by the game.
    std::uint64_t syncedVersion = 0;
};

}  // namespace detail

// The simulation of the running Application: one Box2D world, stepped in the fixed-step phase, with
// the bodies and colliders of the components that use it. Engine-internal; games use Physics2D.
class PhysicsWorld2D {
public:
    // The world of the running Application, which owns it and steps it in its fixed steps; each
    // Application gets a new, empty world. Without one, a world that only moves when Step is called.
    static PhysicsWorld2D& Current();
    // Steps in the fixed steps of `app` while this world lives.
    void AttachTo(Application& app);

    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    b2World& world();
    Vec2 gravity() const;
    void SetGravity(Vec2 canvasGravity);

    b2Body* CreateBody(detail::BodyEntry& entry, Component& owner, int box2dType);
    void DestroyBody(detail::BodyEntry& entry);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

    // One fixed step: game moves into bodies, simulation, bodies into transforms, then the reports.
    void Step(float seconds);
    void SyncTransformsToBodies();
    // Colliders known to the world that have a shape, oldest first.
    std::vector<Collider2D*> Colliders() const;

    std::size_t bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    SystemHandle _fixedStep;
};

}  // namespace Engine
