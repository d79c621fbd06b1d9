/*
 * Moves an object between floating under physics, following a finger and sitting in a socket.
 * Pointer down takes it out of physics and into the drag layer; letting go returns it to its home
 * layer, where the controller takes the drop or leaves it to float on. Snap and Unsnap switch the
 * socketed state, in which the pointer handlers do nothing. Update records the last direction of
 * movement, which EnablePhysics reuses as a throw. Initialize supplies the drag and snap layers
 * and the controller.
 */
#include "games/shared/DragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "games/shared/DragObjectController.h"
#include "games/shared/DropTarget.h"

#include <algorithm>

namespace Quillet::Games::Shared {

namespace {

Engine::Vec2 Flat(Engine::Vec3 v) { return {v.x, v.y}; }

}

void DragObject::Awake() {
    if (!_body) _body = GetComponent<Engine::Rigidbody2D>();
    if (!_collider) _collider = GetComponent<Engine::CircleCollider2D>();
    // The parent at this moment becomes the home layer that drags and Unsnap return to, so the
    // object has to be parented before it wakes.
    _defaultLayer = transform().parent();
    DisablePhysics();
}

void DragObject::Initialize(Engine::RectTransform& dragLayer, Engine::RectTransform& snapLayer,
                            DragObjectController* controller) {
    _dragLayer = &dragLayer;
    _snapLayer = &snapLayer;
    _controller = controller;
}

DragObjectController* DragObject::Controller() const { return _controller.Get(); }

std::string DragObject::Value() const { return _text ? _text->text() : std::string(); }

bool DragObject::PhysicsRunning() const {
    return _body && _body->simulated() && _body->bodyType() == Engine::RigidbodyType2D::Dynamic;
}

void DragObject::Update() {
    const Engine::Vec3 position = transform().position();
    const Engine::Vec2 moved = Flat(position - _lastPosition);
    // Frames without movement keep the old direction. EnablePhysics normalizes it, so a slow and a
    // fast drag are thrown with the same force.
    if (moved.sqrMagnitude() > 0.0f) _momentumDirection = moved;
    _lastPosition = position;

    // A floating object that has almost stopped gets a new push, which keeps it drifting.
    // Comparing squares spares a square root.
    if (PhysicsRunning() && _body->velocity().sqrMagnitude() < MIN_SPEED * MIN_SPEED) ApplyRandomForce();
    GravitateTowardsCenter();
}

void DragObject::GravitateTowardsCenter() {
    Engine::RectTransform* container = transform().parent();
    if (!container || !PhysicsRunning()) return;
    const Engine::Vec2 size = container->rect().size();
    const Engine::Vec2 local = Flat(transform().localPosition());
    // Local coordinates count from the container's centre: in one 400 wide, a margin of 50 would
    // make anything beyond 150 or -150 near the edge.
    const bool nearEdge = local.x > size.x / 2 - EDGE_MARGIN || local.x < EDGE_MARGIN - size.x / 2 ||
                          local.y > size.y / 2 - EDGE_MARGIN || local.y < EDGE_MARGIN - size.y / 2;
    if (!nearEdge) return;
    // At the very centre of a small container there is no way back to pull along.
    const Engine::Vec2 back = -local.normalized();
    _body->AddForce(back * EDGE_PULL_FORCE);
    const Engine::Vec2 velocity = _body->velocity();
    // Only the length is cut and the direction stays, so repeated pulls cannot build up speed
    // without limit in the edge zone.
    if (velocity.sqrMagnitude() > EDGE_MAX_SPEED * EDGE_MAX_SPEED)
        _body->SetVelocity(velocity.normalized() * EDGE_MAX_SPEED);
}

Engine::Vec2 DragObject::PushDirection(Engine::Vec2 randomPoint, bool bubble) {
    // A point in the unit circle has a y of at least -1, so after this shift a bubble is never
    // pushed downwards: (0.6, -0.8) becomes (0.6, 0.2), about (0.95, 0.32) once normalized. The
    // point (0, -1) becomes zero and takes the straight-up fallback.
    if (bubble) randomPoint += Engine::Vec2{0.0f, 1.0f};
    return randomPoint.sqrMagnitude() > 1e-8f ? randomPoint.normalized() : Engine::Vec2{0.0f, 1.0f};
}

void DragObject::ApplyRandomForce() {
    if (!_body) return;
    // Cleared first, so the push alone sets the new course instead of adding to the old one.
    _body->SetVelocity({});
    _body->AddForce(PushDirection(Engine::Random::insideUnitCircle(), _isBubble) * PUSH_FORCE);
}

void DragObject::EnablePhysics() {
    // While the game is paused, a request to float switches physics off instead, so an object let
    // go during the pause does not drift.
    if (DragObjectController* controller = Controller(); controller && controller->IsGamePaused()) {
        DisablePhysics();
        return;
    }
    if (!_body) return;
    _body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    _body->SetSimulated(true);
    if (_momentumDirection.sqrMagnitude() > 0.0f) _body->AddForce(_momentumDirection.normalized() * PUSH_FORCE);
    SetColliderEnabled(true);
}

void DragObject::DisablePhysics() {
    if (_body) {
        _body->SetSimulated(false);
        // The speed goes along with the simulation; otherwise the old motion would carry on once
        // physics is enabled again.
        _body->SetVelocity({});
    }
    SetColliderEnabled(false);
}

void DragObject::SetColliderEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void DragObject::MoveInto(Engine::RectTransform* layer) {
    if (layer && transform().parent() != layer) transform().SetParent(layer, false);
}

void DragObject::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!_isDraggable || _snappedInSocket) return;
    // A tile gliding home or thrown back is the finger's now: no tween may move it, or end by setting it
    // floating under the finger.
    Engine::Tweens::Kill(transform());
    MoveInto(_dragLayer.Get());
    // Measured after the change of layer, so the first drag event does not make the object jump.
    // An object at (100, 50) under a finger at (110, 45) gives (10, -5); a finger at (200, 100)
    // then puts it at (190, 105).
    _dragOffset = eventData.position - Flat(transform().position());
    DisablePhysics();
}

void DragObject::OnDrag(Engine::PointerEventData& eventData) {
    if (!_isDraggable || _snappedInSocket) return;
    const Engine::Vec2 to = eventData.position - _dragOffset;
    transform().SetPosition({to.x, to.y, transform().position().z});
    // The object's centre stays inside its layer, so a tile pulled past the screen's edge stays in reach.
    if (Engine::RectTransform* container = transform().parent()) {
        const Engine::Vec2 half = container->rect().size() / 2;
        const Engine::Vec3 local = transform().localPosition();
        // In a layer 800 wide, x is held between -400 and 400.
        transform().SetLocalPosition(
            {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y), 0.0f});
    }
}

// A snapped object stays where it sits, in its snap layer.
void DragObject::OnEndDrag(Engine::PointerEventData&) {
    if (_snappedInSocket) return;
    // Going home comes before the drop is reported: a Snap during OnDropObject moves the object to
    // the snap layer, and going home afterwards would pull it out again.
    MoveInto(_defaultLayer.Get());
    if (!_isDraggable) return;
    DragObjectController* controller = Controller();
    // A false answer means the drop was not taken, so the object floats on.
    if (controller && !controller->OnDropObject(*this)) EnablePhysics();
}

void DragObject::OnPointerUp(Engine::PointerEventData& eventData) {
    // After a drag OnEndDrag does the return. This handles a press without a drag, which would
    // otherwise leave the object in the drag layer with physics off.
    if (eventData.dragging || _snappedInSocket) return;
    EnablePhysics();
    MoveInto(_defaultLayer.Get());
}

void DragObject::TweenLocalPositionTo(Engine::Vec3 targetPos, bool animated, bool enablePhysics) {
    if (!animated) {
        transform().SetLocalPosition(targetPos);
        return;
    }
    // Physics is off during the glide so that it does not work against the tween; the callback
    // starts it again only if the caller asked for that.
    DisablePhysics();
    Engine::Tweens::MoveLocal(transform(), targetPos, THROW_BACK_TIME).OnComplete([this, enablePhysics] {
        if (enablePhysics) EnablePhysics();
    });
}

void DragObject::Snap(DropTarget& target) {
    DisablePhysics();
    Engine::Tweens::Move(transform(), target.transform().position(), SNAP_TIME);
    if (_snapLayer) transform().SetParent(_snapLayer.Get(), true);
    _snappedInSocket = true;
}

void DragObject::Unsnap() {
    EnablePhysics();
    if (_defaultLayer) transform().SetParent(_defaultLayer.Get(), true);
    ApplyRandomForce();
    _snappedInSocket = false;
}

void DragObject::Vanish(float delay) {
    Engine::Sequence vanish = Engine::Tweens::NewSequence();
    vanish.SetTarget(gameObject());
    vanish.AppendInterval(delay);
    vanish.Append(Engine::Tweens::Scale(transform(), 0.0f, VANISH_SCALE_TIME)
                      .SetEase(Engine::EaseCurve::Quad, Engine::EaseMode::In));
    // Without a canvas group a pause stands in for the rest of the fade: a scale of 0.3 and a fade
    // of 0.5 seconds would need 0.2 more, so the object is destroyed equally late either way.
    if (_canvasGroup)
        vanish.Join(Engine::Tweens::Fade(*_canvasGroup, 0.0f, VANISH_FADE_TIME));
    else
        vanish.AppendInterval(VANISH_FADE_TIME - VANISH_SCALE_TIME);
    vanish.OnComplete([this] { Engine::Object::Destroy(gameObject()); });
}

void DragObject::AppearAndUnsnap(float delay) {
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    Engine::Sequence appear = Engine::Tweens::NewSequence();
    appear.SetTarget(gameObject());
    appear.AppendInterval(delay);
    // Runs when the delay is over and before the growth, so the object already floats while it
    // grows from nothing.
    appear.AppendCallback([this] { Unsnap(); });
    appear.Append(Engine::Tweens::Scale(transform(), 1.0f, APPEAR_TIME));
    if (_canvasGroup) appear.Join(Engine::Tweens::Fade(*_canvasGroup, 1.0f, APPEAR_TIME));
}

}
