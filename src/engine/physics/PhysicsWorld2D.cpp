/*
 * Runs a Box2D world in fixed steps and turns its contacts into enter, stay and exit callbacks on
 * components. A step first copies transforms changed since the last sync into their bodies, lets
 * each rigidbody prepare, advances Box2D, copies the results back and only then delivers reports.
 * The contact listener just records during the step, since Box2D is locked then and game code may
 * create or destroy bodies. Removed bodies and colliders leave null slots while a list is being
 * walked, and Compact drops them afterwards.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsHandlers2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

constexpr const char* SYSTEM_KEY = "physics2d";
// Solver passes per step: more of them make stacks and joints stiffer and cost time in proportion.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float DEGREES_PER_RADIAN = 57.29577951308232f;

// Needs a fixture whose user data holds its Collider2D; the contact callbacks dereference the
// result without a null check.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

Vec2 Units(b2Vec2 metres) { return {metres.x * Physics2D::UNITS_PER_METRE, metres.y * Physics2D::UNITS_PER_METRE}; }

// A collider without a rigidbody counts as standing still.
Vec2 VelocityOf(const Collider2D& collider) {
    Rigidbody2D* body = collider.attachedRigidbody();
    return body != nullptr ? body->velocity() : Vec2{};
}

enum class ReportKind { Enter, Stay, Exit };

// One contact event, kept until the step is over. The colliders are held as Refs because a
// callback delivered earlier may destroy them, and the velocities are copied when the event is
// recorded because later ones may change them.
struct Report {
    ReportKind kind;
    bool trigger;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vec2 point;
    Vec2 normal;  // from a towards b
    Vec2 velocityA;
    Vec2 velocityB;
};

// A pair of colliders in touch, keyed independently of which one Box2D calls A.
using PairKey = std::pair<ObjectHandle, ObjectHandle>;

// Puts the smaller handle first, so handles 7 and 3 give the key (3, 7) whichever way round they
// come, and EndContact finds what BeginContact stored.
PairKey KeyOf(const Collider2D& a, const Collider2D& b) {
    return a.handle() < b.handle() ? PairKey{a.handle(), b.handle()} : PairKey{b.handle(), a.handle()};
}

struct Touch {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger;
    bool began;  // during the step now being reported: no "stay" yet
};

// Collects the handlers as Refs before calling any, because a callback may add, disable or destroy
// components of the same object. Each handler is looked up again just before its turn and skipped
// when it is gone or inactive. A std::exception from one handler is logged and the rest still run.
template <class Handler, class Call>
void DeliverTo(GameObject& object, Call&& call) {
    std::vector<Ref<Handler>> handlers;
    for (Handler* h : object.GetComponents<Handler>()) handlers.emplace_back(h);
    for (const Ref<Handler>& ref : handlers) {
        Handler* h = ref.Get();
        // A cross-cast from the handler interface to its component; a null handler gives null
        // here, so the test below covers both.
        auto* component = dynamic_cast<Component*>(h);
        if (h == nullptr || component == nullptr || !component->isActiveAndEnabled()) continue;
        try {
            call(*h);
        } catch (const std::exception& e) {
            Log::Exception(Format("{0}: physics callback: {1}", object.name(), e.what()));
        }
    }
}

}  // namespace

struct PhysicsWorld2D::Impl final : b2ContactListener {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<detail::BodyEntry*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Report> reports;
    std::map<PairKey, Touch> touching;
    // Number of loops now running over the two lists. A counter rather than a flag, so that the
    // end of an inner loop does not allow compaction under an outer one.
    int walking = 0;

    Impl() { world.SetContactListener(this); }

    // Box2D calls these inside the step (and when shapes go away): only record, never call game code.
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        Report report{ReportKind::Enter, trigger, a, b, {}, {}, VelocityOf(*a), VelocityOf(*b)};
        // Sensors have no contact manifold to read, so trigger reports keep a zero point and
        // normal.
        if (!trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from fixture A to fixture B, which is the direction Report
            // keeps; Deliver turns it round for the receiver.
            report.normal = {manifold.normal.x, manifold.normal.y};
            if (contact->GetManifold()->pointCount > 0) report.point = Units(manifold.points[0]);
        }
        reports.push_back(report);
        // Marked as begun so that DeliverReports sends no stay report along with the enter report.
        touching[KeyOf(*a, *b)] = Touch{a, b, trigger, true};
    }

    // Also runs outside a step, when a body or fixture that is touching something is destroyed;
    // the exit report then waits for the next delivery. Both colliders must still exist at that
    // moment, because their handles and velocities are read here.
    void EndContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // A pair that is not on record gets no exit report.
        if (touching.erase(KeyOf(*a, *b)) == 0) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        reports.push_back(Report{ReportKind::Exit, trigger, a, b, {}, {}, VelocityOf(*a), VelocityOf(*b)});
    }

    // Erasing shifts later elements down, which an index loop would miss: with A, B, C and the
    // loop at B, dropping A moves C into B's slot and the next index skips it. So this waits until
    // no loop is running.
    void Compact() {
        if (walking > 0) return;
        std::erase(bodies, nullptr);
        std::erase(colliders, nullptr);
    }

    void Deliver(const Report& report);
    void DeliverReports();
};

// Reports to both sides in turn, a first. Either collider may die in a callback, so both are
// looked up again for each side, and the other one again before each handler.
void PhysicsWorld2D::Impl::Deliver(const Report& report) {
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider2D>& selfRef = side == 0 ? report.a : report.b;
        const Ref<Collider2D>& otherRef = side == 0 ? report.b : report.a;
        Collider2D* self = selfRef.Get();
        if (self == nullptr || otherRef.Get() == nullptr) continue;
        GameObject& object = self->gameObject();
        if (report.trigger) {
            DeliverTo<ITriggerHandler2D>(object, [&](ITriggerHandler2D& h) {
                Collider2D* other = otherRef.Get();
                if (other == nullptr) return;
                if (report.kind == ReportKind::Enter)
                    h.OnTriggerEnter2D(*other);
                else if (report.kind == ReportKind::Stay)
                    h.OnTriggerStay2D(*other);
                else
                    h.OnTriggerExit2D(*other);
            });
            continue;
        }
        Collision2D collision;
        collision.collider = selfRef;
        collision.otherCollider = otherRef;
        collision.rigidbody = self->attachedRigidbody();
        collision.otherRigidbody = otherRef->attachedRigidbody();
        collision.point = report.point;
        // The stored normal runs from a to b, while a receiver expects it to point at itself. For
        // a box a on a floor b it is (0, -1), so the box gets (0, 1) and the floor (0, -1). With
        // the box falling at (0, -300), the box sees a relative velocity of (0, 300) and the floor
        // (0, -300).
        collision.normal = side == 0 ? -report.normal : report.normal;
        collision.relativeVelocity =
            side == 0 ? report.velocityB - report.velocityA : report.velocityA - report.velocityB;
        DeliverTo<ICollisionHandler2D>(object, [&](ICollisionHandler2D& h) {
            if (otherRef.Get() == nullptr) return;
            if (report.kind == ReportKind::Enter)
                h.OnCollisionEnter2D(collision);
            else if (report.kind == ReportKind::Stay)
                h.OnCollisionStay2D(collision);
            else
                h.OnCollisionExit2D(collision);
        });
    }
}

// Takes the recorded list away first, so contacts that end because of a callback collect in a
// fresh one for the next step. Stay reports are all built before the first callback, since
// callbacks can erase entries from the map walked here.
void PhysicsWorld2D::Impl::DeliverReports() {
    std::vector<Report> pending = std::exchange(reports, {});
    for (auto& [key, touch] : touching) {
        // Clears the mark and skips the pair once: a touch that begins in step 10 reports enter in
        // step 10 and its first stay in step 11.
        if (std::exchange(touch.began, false)) continue;
        Collider2D* a = touch.a.Get();
        Collider2D* b = touch.b.Get();
        if (a == nullptr || b == nullptr) continue;
        pending.push_back(
            Report{ReportKind::Stay, touch.trigger, touch.a, touch.b, {}, {}, VelocityOf(*a), VelocityOf(*b)});
    }
    // Callbacks may create, change and destroy bodies: the step is over, so Box2D takes that at once, and
    // contacts ending because of it are reported after the next step.
    CallbackScope scope;
    for (const Report& report : pending) Deliver(report);
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
    if (Application::HasCurrent()) return Application::Current().Subsystem<PhysicsWorld2D>();
    // Without an application nothing runs fixed steps: this world moves only when Step is called.
    static PhysicsWorld2D detached;
    return detached;
}

void PhysicsWorld2D::AttachTo(Application& app) {
    // The callback captures this world. The handle is declared after _impl and is therefore
    // destroyed before it.
    _fixedStep = app.AddSystem(FramePhase::FixedStep, SYSTEM_KEY, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld2D::PhysicsWorld2D() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

b2World& PhysicsWorld2D::world() { return _impl->world; }

Vec2 PhysicsWorld2D::gravity() const { return Units(_impl->world.GetGravity()); }

void PhysicsWorld2D::SetGravity(Vec2 canvasGravity) {
    _impl->world.SetGravity(
        b2Vec2(canvasGravity.x / Physics2D::UNITS_PER_METRE, canvasGravity.y / Physics2D::UNITS_PER_METRE));
}

// The entry must have no body yet and must keep its address until DestroyBody, since the body's
// user data and the world's list both point to it. The type is an int holding a b2BodyType value,
// which keeps Box2D's headers out of this class's header.
b2Body* PhysicsWorld2D::CreateBody(detail::BodyEntry& entry, Component& owner, int box2dType) {
    assert(entry.body == nullptr);
    assert(!_impl->world.IsLocked() && "bodies are created between steps");
    const RectTransform& transform = owner.transform();
    const Vec3 position = transform.position();
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(box2dType);
    def.position.Set(position.x / Physics2D::UNITS_PER_METRE, position.y / Physics2D::UNITS_PER_METRE);
    // Box2D takes radians: 90 degrees become about 1.5708.
    def.angle = transform.eulerAngles().z / DEGREES_PER_RADIAN;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    entry.body = _impl->world.CreateBody(&def);
    entry.owner = &owner;
    // The body starts at the transform's place, so the next sync has nothing to copy unless the
    // transform changes again.
    entry.syncedVersion = transform.version();
    _impl->bodies.push_back(&entry);
    return entry.body;
}

// Does nothing for an entry without a body, so a second call is harmless. Box2D destroys the
// fixtures too and calls EndContact for the contacts that were touching.
void PhysicsWorld2D::DestroyBody(detail::BodyEntry& entry) {
    if (entry.body == nullptr) return;
    assert(!_impl->world.IsLocked() && "bodies are destroyed between steps");
    _impl->world.DestroyBody(entry.body);
    entry.body = nullptr;
    auto it = std::find(_impl->bodies.begin(), _impl->bodies.end(), &entry);
    if (it != _impl->bodies.end()) *it = nullptr;
    _impl->Compact();
}

// Adding a collider that is already listed changes nothing; new ones go to the end, which keeps
// the list in order of arrival.
void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (std::find(_impl->colliders.begin(), _impl->colliders.end(), &collider) == _impl->colliders.end())
        _impl->colliders.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    auto it = std::find(_impl->colliders.begin(), _impl->colliders.end(), &collider);
    if (it != _impl->colliders.end()) *it = nullptr;
    _impl->Compact();
}

void PhysicsWorld2D::SyncTransformsToBodies() {
    ++_impl->walking;
    // Loops by index and reads the size each time, because BeforeStep may add to the list and so
    // invalidate iterators.
    for (std::size_t i = 0; i < _impl->colliders.size(); ++i)
        if (Collider2D* c = _impl->colliders[i]) c->BeforeStep();
    for (std::size_t i = 0; i < _impl->bodies.size(); ++i) {
        detail::BodyEntry* entry = _impl->bodies[i];
        if (entry == nullptr || entry->body == nullptr) continue;
        const RectTransform& transform = entry->owner->transform();
        // Equal versions mean that the last change came from the physics itself, or was already
        // copied.
        if (transform.version() == entry->syncedVersion) continue;
        const Vec3 position = transform.position();
        entry->body->SetTransform(
            b2Vec2(position.x / Physics2D::UNITS_PER_METRE, position.y / Physics2D::UNITS_PER_METRE),
            transform.eulerAngles().z / DEGREES_PER_RADIAN);
        // SetTransform does not wake a sleeping body, which would otherwise hang in the air at its
        // new place.
        if (entry->body->GetType() != b2_staticBody) entry->body->SetAwake(true);
        entry->syncedVersion = transform.version();
    }
    --_impl->walking;
    _impl->Compact();
}

void PhysicsWorld2D::Step(float seconds) {
    // Rigidbodies divide by the step length, so zero must not get through. Nothing is delivered in
    // this case either.
    if (seconds <= 0.0f) return;
    SyncTransformsToBodies();
    ++_impl->walking;
    for (std::size_t i = 0; i < _impl->bodies.size(); ++i)
        if (detail::BodyEntry* entry = _impl->bodies[i]; entry != nullptr && entry->body != nullptr)
            if (entry->rigidbody != nullptr) entry->rigidbody->BeforeStep(seconds);
    _impl->world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (std::size_t i = 0; i < _impl->bodies.size(); ++i)
        if (detail::BodyEntry* entry = _impl->bodies[i]; entry != nullptr && entry->body != nullptr)
            if (entry->rigidbody != nullptr) entry->rigidbody->AfterStep();
    --_impl->walking;
    _impl->Compact();
    // Comes after the walk has ended and the lists are compacted, so callbacks may remove bodies
    // and colliders directly.
    _impl->DeliverReports();
}

std::vector<Collider2D*> PhysicsWorld2D::Colliders() const {
    std::vector<Collider2D*> all;
    for (Collider2D* c : _impl->colliders)
        if (c != nullptr && c->hasShape()) all.push_back(c);
    return all;
}

std::size_t PhysicsWorld2D::bodyCount() const {
    return static_cast<std::size_t>(std::count_if(_impl->bodies.begin(), _impl->bodies.end(),
                                                  [](const detail::BodyEntry* e) { return e != nullptr; }));
}

}  // namespace Engine
