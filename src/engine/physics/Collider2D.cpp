/*
 * Ties a component to one Box2D fixture, which hangs either on the object's Rigidbody2D body or on
 * a static body of the collider's own. Rebuild is the central step: it drops the old fixture,
 * picks the body and lets the subclass create the shape through CreateFixture. Enabling and most
 * setters lead there, as does BeforeStep when the scale or the followed size has changed.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Collider2D::~Collider2D() {
    // With neither a fixture nor a body of its own there is nothing to give back, so the world is
    // not asked for.
    if (_fixture == nullptr && _ownBody.body == nullptr) return;
    DropShape();
    PhysicsWorld2D::Current().RemoveCollider(*this);
}

void Collider2D::OnEnable() { Rebuild(); }

void Collider2D::OnDisable() { DropShape(); }

void Collider2D::OnDestroy() {
    DropShape();
    PhysicsWorld2D::Current().RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (_fixture == nullptr) return nullptr;
    // Relies on the body's user data pointing to its detail::BodyEntry.
    return reinterpret_cast<const detail::BodyEntry*>(_fixture->GetBody()->GetUserData().pointer)->rigidbody;
}

void Collider2D::DropShape() {
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    if (_fixture != nullptr) {
        b2Body* body = _fixture->GetBody();
        body->DestroyFixture(_fixture);
        _fixture = nullptr;
        // Losing a fixture changes the mass of a rigidbody's body; a collider on its own static
        // body has no mass to update.
        if (Rigidbody2D* rigidbody = GetComponent<Rigidbody2D>(); rigidbody != nullptr && rigidbody->body() == body)
            rigidbody->ApplyMass();
    }
    world.DestroyBody(_ownBody);
}

void Collider2D::Rebuild() {
    if (!isActiveAndEnabled()) {
        DropShape();
        return;
    }
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    if (_fixture != nullptr) {
        _fixture->GetBody()->DestroyFixture(_fixture);
        _fixture = nullptr;
    }
    Rigidbody2D* rigidbody = GetComponent<Rigidbody2D>();
    b2Body* body = rigidbody != nullptr ? rigidbody->body() : nullptr;
    if (body != nullptr) {
        world.DestroyBody(_ownBody);
    } else {
        if (_ownBody.body == nullptr) world.CreateBody(_ownBody, *this, b2_staticBody);
        body = _ownBody.body;
    }
    b2FixtureDef def;
    def.density = _density;
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // The signed scale is kept for the comparison in BeforeStep, while the shape gets absolute
    // values, as a scale of -2 would give negative extents.
    _builtScale = transform().lossyScale();
    _fixture = CreateFixture(*body, def, Vec2(std::fabs(_builtScale.x), std::fabs(_builtScale.y)));
    world.AddCollider(*this);
    if (rigidbody != nullptr && rigidbody->body() == body) rigidbody->ApplyMass();
}

void Collider2D::BeforeStep() {
    if (_fixture == nullptr) return;
    const Vec3 scale = transform().lossyScale();
    if (scale.x != _builtScale.x || scale.y != _builtScale.y || ShapeOutdated()) Rebuild();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (_fixture == nullptr) return false;
    PhysicsWorld2D::Current().SyncTransformsToBodies();
    return _fixture->TestPoint(
        b2Vec2(worldPoint.x / Physics2D::UNITS_PER_METRE, worldPoint.y / Physics2D::UNITS_PER_METRE));
}

void Collider2D::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_fixture != nullptr) Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    if (_fixture != nullptr) Rebuild();
}

// Clamped so that the layer fits a 32-bit mask: -1 becomes 0 and 40 becomes 31. No rebuild is
// needed, because queries read the layer from the collider.
void Collider2D::SetLayer(int layer) { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void Collider2D::SetDensity(float density) {
    _density = density;
    // Density affects the body's mass, which Rebuild has recalculated; friction and bounciness can
    // be set on the live fixture.
    if (_fixture != nullptr) Rebuild();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    if (_fixture != nullptr) _fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    if (_fixture != nullptr) _fixture->SetRestitution(bounciness);
}

}  // namespace Engine
