/*
 * Keeps a component's settings, its transform and its Box2D body in agreement. Setters store the
 * value and pass it on when a body exists; Awake creates the body and applies what was stored
 * before. Around each step the world calls BeforeStep, which turns a requested move into a
 * velocity, and AfterStep, which writes the body's place back to the transform. Whatever writes
 * both sides records the transform version, so the world does not mistake it for a move by the
 * game.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29577951308232f;

b2Vec2 Metres(Vec2 units) { return {units.x / Physics2D::UNITS_PER_METRE, units.y / Physics2D::UNITS_PER_METRE}; }
Vec2 Units(b2Vec2 metres) { return {metres.x * Physics2D::UNITS_PER_METRE, metres.y * Physics2D::UNITS_PER_METRE}; }

b2BodyType Box2dType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Covers a body that OnDestroy has not already destroyed; the world must not keep a pointer to
// _entry beyond this object's life.
Rigidbody2D::~Rigidbody2D() {
    if (_entry.body != nullptr) PhysicsWorld2D::Current().DestroyBody(_entry);
}

// Creates the body disabled, so it takes no part in the simulation until OnEnable. Mass comes last
// because it is worked out from the shapes that RebuildColliders attaches.
void Rigidbody2D::Awake() {
    _entry.rigidbody = this;
    b2Body* b = PhysicsWorld2D::Current().CreateBody(_entry, *this, Box2dType(_type));
    b->SetEnabled(false);
    b->SetLinearDamping(_drag);
    b->SetAngularDamping(_angularDrag);
    b->SetGravityScale(_gravityScale);
    b->SetFixedRotation(_freezeRotation);
    b->SetLinearVelocity(Metres(_velocity));
    b->SetAngularVelocity(_angularVelocity / DEGREES_PER_RADIAN);
    RebuildColliders();
    ApplyMass();
}

// Being enabled is not enough: a body switched off by SetSimulated stays off.
void Rigidbody2D::OnEnable() {
    if (body() != nullptr) body()->SetEnabled(_simulated);
}

void Rigidbody2D::OnDisable() {
    if (body() != nullptr) body()->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (body() == nullptr) return;
    // Destroying the body takes its fixtures along; the colliders must not touch them any more.
    for (Collider2D* collider : GetComponents<Collider2D>())
        if (collider->_fixture != nullptr && collider->_fixture->GetBody() == body()) collider->_fixture = nullptr;
    PhysicsWorld2D::Current().DestroyBody(_entry);
    // Runs when body() is already null, so no collider can attach itself to the destroyed body.
    RebuildColliders();
}

void Rigidbody2D::RebuildColliders() {
    for (Collider2D* collider : GetComponents<Collider2D>()) collider->Rebuild();
}

// Must run again after anything that makes Box2D recompute mass from the shapes. The reset makes
// scaling start from the shapes and not from an earlier override: shapes giving mass 4 and inertia
// 2 become mass 1 and inertia 0.5 when _mass is 1. Without any mass from shapes the division is
// skipped.
void Rigidbody2D::ApplyMass() {
    if (body() == nullptr || _type != RigidbodyType2D::Dynamic) return;
    body()->ResetMassData();
    b2MassData data;
    body()->GetMassData(&data);
    // Inertia about the body origin is proportional to mass for a fixed shape, so it scales along.
    if (data.mass > 0.0f) data.I *= _mass / data.mass;
    data.mass = _mass;
    body()->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    // Forgets a finished move, so the next BeforeStep does not zero the velocity of a body that
    // has just become kinematic.
    _moving = false;
    if (body() == nullptr) return;
    body()->SetType(Box2dType(type));
    // SetType recomputes the mass from the shapes, which would lose _mass.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    // On an inactive component the value is only stored; OnEnable applies it later.
    if (body() != nullptr && isActiveAndEnabled()) body()->SetEnabled(simulated);
}

Vec2 Rigidbody2D::position() const {
    return body() != nullptr ? Units(body()->GetPosition()) : transform().position().xy();
}

// Writes the transform, keeping its z, and moves the body at once, so position() is right before
// the next step.
void Rigidbody2D::SetPosition(Vec2 position) {
    RectTransform& t = transform();
    t.SetPosition(Vec3(position.x, position.y, t.position().z));
    if (body() == nullptr) return;
    body()->SetTransform(Metres(position), body()->GetAngle());
    body()->SetAwake(true);
    _entry.syncedVersion = t.version();
}

float Rigidbody2D::rotation() const {
    return body() != nullptr ? body()->GetAngle() * DEGREES_PER_RADIAN : transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    RectTransform& t = transform();
    const Vec3 angles = t.eulerAngles();
    t.SetEulerAngles(Vec3(angles.x, angles.y, degrees));
    if (body() == nullptr) return;
    body()->SetTransform(body()->GetPosition(), degrees / DEGREES_PER_RADIAN);
    body()->SetAwake(true);
    _entry.syncedVersion = t.version();
}

// Without a body, or with a static one, the move happens immediately. Otherwise only the target is
// kept until BeforeStep, and the last call before a step wins.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (body() == nullptr || _type == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    _moveTarget = position;
    _hasMoveTarget = true;
}

// The live value when there is a body; _velocity holds just the last value set, not what the
// simulation made of it.
Vec2 Rigidbody2D::velocity() const { return body() != nullptr ? Units(body()->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    // Otherwise the BeforeStep after a kinematic move would clear the velocity set here.
    _moving = false;
    if (body() != nullptr) body()->SetLinearVelocity(Metres(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body() != nullptr ? body()->GetAngularVelocity() * DEGREES_PER_RADIAN : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (body() != nullptr) body()->SetAngularVelocity(degreesPerSecond / DEGREES_PER_RADIAN);
}

// Dynamic bodies alone react. Dividing by 100 keeps results in canvas units: an impulse of 200 on
// mass 2 is 2 / 2 = 1 metre per second, or 100 units per second. Passing true wakes a sleeping
// body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (body() == nullptr || _type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body()->ApplyLinearImpulseToCenter(Metres(force), true);
    else
        body()->ApplyForceToCenter(Metres(force), true);
}

// As AddForce, but a point away from the centre of mass also makes the body spin.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (body() == nullptr || _type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body()->ApplyLinearImpulse(Metres(force), Metres(worldPoint), true);
    else
        body()->ApplyForce(Metres(force), Metres(worldPoint), true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (body() != nullptr) body()->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (body() != nullptr) body()->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (body() != nullptr) body()->SetAngularDamping(drag);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 1e-4, so the mass stays
    // positive.
    _mass = mass > 0.0f ? mass : 1e-4f;
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (body() == nullptr) return;
    body()->SetFixedRotation(freeze);
    // SetFixedRotation resets the mass data as well.
    ApplyMass();
}

bool Rigidbody2D::IsAwake() const { return body() != nullptr && body()->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body() != nullptr) body()->SetAwake(true);
}

// Picks the velocity that covers the distance in one step: 50 units in 0.02 s need 2500 units per
// second. In the following step without a new target a kinematic body is stopped, as it would
// otherwise glide on; a dynamic one keeps its velocity.
void Rigidbody2D::BeforeStep(float seconds) {
    if (_hasMoveTarget) {
        _hasMoveTarget = false;
        _moving = true;
        body()->SetLinearVelocity(Metres((_moveTarget - position()) / seconds));
        body()->SetAwake(true);
    } else if (_moving) {
        _moving = false;
        if (_type == RigidbodyType2D::Kinematic) body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
}

void Rigidbody2D::AfterStep() {
    // A sleeping or disabled body has nothing new to report, and leaving its transform alone keeps
    // the version unchanged.
    if (_type == RigidbodyType2D::Static || !body()->IsEnabled() || !body()->IsAwake()) return;
    RectTransform& t = transform();
    const Vec2 p = Units(body()->GetPosition());
    t.SetPosition(Vec3(p.x, p.y, t.position().z));
    // With frozen rotation the transform keeps the angle the game gave it.
    if (!_freezeRotation) {
        const Vec3 angles = t.eulerAngles();
        t.SetEulerAngles(Vec3(angles.x, angles.y, body()->GetAngle() * DEGREES_PER_RADIAN));
    }
    // Taken after both writes. An older version would make the next sync treat them as a game move
    // and wake the body every step, so it could never sleep.
    _entry.syncedVersion = t.version();
}

}  // namespace Engine
