#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace Engine {
class CanvasGroup;
class CircleCollider2D;
class Image;
class Rigidbody2D;
class Text;
}

namespace Quillet::Games::Shared {

class DragObjectController;
class DropTarget;

// A labelled body that floats under 2D physics inside its layer: slow bodies get a fresh push, bodies near
// the layer's edges are pulled back, the child can drag it, and the game can snap it into a target, throw it
// back, or make it appear and vanish. Forces are one-step forces (see docs/engine-decisions.md): a push of
// PUSH_FORCE on the template's mass of 1 starts a drift of 50 units per second.
//
// The object carries a Rigidbody2D (no gravity), a circle collider, and optionally an image, a label and a
// canvas group, all set on the template.
class DragObject : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr float PUSH_FORCE = 2500.0f;
    static constexpr float EDGE_MARGIN = 200.0f;
    static constexpr float EDGE_PULL_FORCE = 100.0f;
    static constexpr float EDGE_MAX_SPEED = 150.0f;
    // Below this speed a floating body is pushed again.
    static constexpr float MIN_SPEED = 10.0f;
    static constexpr float SNAP_TIME = 0.4f;
    static constexpr float THROW_BACK_TIME = 0.4f;
    static constexpr float VANISH_SCALE_TIME = 0.4f;
    static constexpr float VANISH_FADE_TIME = 0.5f;
    static constexpr float APPEAR_TIME = 0.4f;

    // Template values.
    bool _isBubble = false;
    std::string _colorValue;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Rigidbody2D> _body;
    Engine::Ref<Engine::CircleCollider2D> _collider;

    // Right after creating the object: where it is held while dragged, where it sits in a target, and the
    // game it reports to (may be none).
    void Initialize(Engine::RectTransform& dragLayer, Engine::RectTransform& snapLayer,
                    DragObjectController* controller);

    Engine::Vec3 StartPos() const { return _startPos; }
    void SetStartPos(Engine::Vec3 position) { _startPos = position; }
    bool IsDraggable() const { return _isDraggable; }
    void SetDraggable(bool draggable) { _isDraggable = draggable; }
    bool SnappedInSocket() const { return _snappedInSocket; }
    const std::string& ColorValue() const { return _colorValue; }
    // The label's text; empty without a label.
    virtual std::string Value() const;
    Engine::Vec2 MomentumDirection() const { return _momentumDirection; }

    virtual void ApplyRandomForce();
    virtual void EnablePhysics();
    virtual void DisablePhysics();
    virtual void GravitateTowardsCenter();
    // The direction of a random push from a point in the unit circle: bubbles lean upwards; a pick with
    // no direction at all (the origin, or a bubble's exact downward pick) pushes straight up.
    static Engine::Vec2 PushDirection(Engine::Vec2 randomPoint, bool bubble);
    // Whether the body takes part in the simulation now.
    bool PhysicsRunning() const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // Not animated: placed at once. Animated: physics off, moved in THROW_BACK_TIME, then physics on if asked.
    virtual void TweenLocalPositionTo(Engine::Vec3 targetPos, bool animated, bool enablePhysics);
    virtual void Snap(DropTarget& target);
    virtual void Unsnap();
    // After `delay`, shrinks and fades out, then the object is destroyed.
    void Vanish(float delay);
    // Hidden now; after `delay` grows and fades in, floating again.
    void AppearAndUnsnap(float delay);

protected:
    void Awake() override;
    void Update() override;

    DragObjectController* Controller() const;
    Engine::RectTransform* DefaultLayer() const { return _defaultLayer.Get(); }
    // Moves the object under `layer`, keeping its local position (the layers fill the same area).
    void MoveInto(Engine::RectTransform* layer);
    void SetColliderEnabled(bool enabled);

private:
    Engine::Ref<Engine::RectTransform> _defaultLayer;
    Engine::Ref<Engine::RectTransform> _dragLayer;
    Engine::Ref<Engine::RectTransform> _snapLayer;
    // A handle: the controller is used only while the component that implements it lives.
    Engine::Ref<DragObjectController> _controller;
    Engine::Vec3 _startPos;
    bool _isDraggable = true;
    Engine::Vec2 _momentumDirection;
    Engine::Vec3 _lastPosition;
    Engine::Vec2 _dragOffset;
    bool _snappedInSocket = false;
};

}
