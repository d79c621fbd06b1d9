#include "games/syllablebridge/SyllableBridgeDragObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <string>

namespace Quillet::Games::SyllableBridge {

namespace {

const Engine::Color GREEN = Engine::Color::FromBytes(123, 209, 0);
const Engine::Color RED = Engine::Color::FromBytes(242, 1, 1);

}

void SyllableBridgeDragObject::Initialize(Engine::RectTransform& dragLayer, Engine::RectTransform& snapLayer,
                                          SyllableBridgeController& controller) {
    // The base class gets the controller through its general drag interface; the typed reference
    // is kept beside it for the drop call in OnEndDrag.
    DragObject::Initialize(dragLayer, snapLayer, &controller);
    _bridgeController = &controller;
}

void SyllableBridgeDragObject::SetValues(Engine::SpritePtr sprite, int value) {
    // Without a symbol the tile shows its count as a digit.
    if (_text) {
        _text->SetText(std::to_string(value));
        // The sprite has to be tested here, before the move below gives it away.
        _text->SetColor(_text->color().WithAlpha(sprite ? 0.0f : 1.0f));
    }
    if (_symbol) _symbol->SetSprite(std::move(sprite));
    _syllableCount = value;
}

// Sets the home position as well as the current one, so a tile that is dropped elsewhere later
// returns to this spot.
void SyllableBridgeDragObject::SetSpawnPosition(Engine::Vec3 position) {
    SetStartPos(position);
    transform().SetLocalPosition(position);
}

// Appending the first tint and joining the others makes all images change together. The whole run
// takes 0.3 + 1.0 + 0.3 = 1.6 seconds. Killing the previous sequence first keeps two verdicts from
// pulling at the same colours.
void SyllableBridgeDragObject::SetEvalColor(bool correct) {
    _colorSequence.Kill();
    _colorSequence = Engine::Tweens::NewSequence();
    _colorSequence.SetTarget(gameObject());
    const Engine::Color verdict = correct ? GREEN : RED;
    bool first = true;
    for (Engine::Image* image : gameObject().GetComponentsInChildren<Engine::Image>()) {
        Engine::Tweens::Kill(*image);
        const Engine::Tween tint = Engine::Tweens::Tint(*image, verdict, EVAL_TINT_TIME);
        if (first)
            _colorSequence.Append(tint);
        else
            _colorSequence.Join(tint);
        first = false;
    }
    _colorSequence.AppendInterval(EVAL_HOLD_TIME);
    // Reset so that the first tint back is appended after the hold; joined instead, it would not
    // wait for the hold to end.
    first = true;
    for (Engine::Image* image : gameObject().GetComponentsInChildren<Engine::Image>()) {
        const Engine::Tween back = Engine::Tweens::Tint(*image, Engine::Color::WHITE, EVAL_TINT_TIME);
        if (first)
            _colorSequence.Append(back);
        else
            _colorSequence.Join(back);
        first = false;
    }
}

void SyllableBridgeDragObject::TriggerBubbles() {
    if (_particles) _particles->StartEmit();
}

void SyllableBridgeDragObject::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!IsDraggable() || SnappedInSocket()) return;
    if (_pickUpSound) _pickUpSound->Play();
    DragObject::OnPointerDown(eventData);
    // The tile lifts a little under the finger, so the child sees which one is held; a shake cut short
    // leaves it upright.
    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(transform(), 1.12f, 0.12f);
}

void SyllableBridgeDragObject::OnEndDrag(Engine::PointerEventData&) {
    if (SnappedInSocket()) return;
    MoveInto(DefaultLayer());
    if (!IsDraggable() || !_bridgeController) {
        // The pause menu or the task's end cut the drag off: the tile is set down where it is, at once, as
        // time may stand still.
        transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    Engine::Tweens::Scale(transform(), 1.0f, 0.12f);
    if (_bridgeController->OnDropObject(*this)) return;
    SetColliderEnabled(false);
    Engine::Tweens::MoveLocal(transform(), StartPos(), RETURN_TIME).OnComplete([this] { EnablePhysics(); });
}

void SyllableBridgeDragObject::OnPointerUp(Engine::PointerEventData& eventData) {
    // After a real drag OnEndDrag does this work, so only taps continue.
    if (eventData.dragging || SnappedInSocket()) return;
    Engine::Tweens::Scale(transform(), 1.0f, 0.12f);
    MoveInto(DefaultLayer());
    // The press took the tile out of the physics; a tap puts it back, so other tiles bump into it again.
    EnablePhysics();
}

// Replaces the base behaviour with a full stop: the velocity is set to zero and no push is given.
void SyllableBridgeDragObject::ApplyRandomForce() {
    if (_body) _body->SetVelocity({});
}

void SyllableBridgeDragObject::EnablePhysics() {
    // A glide can finish while the game is paused; the tile then stays out of the physics instead
    // of waking up mid-pause.
    if (Shared::DragObjectController* controller = Controller(); controller && controller->IsGamePaused()) {
        DisablePhysics();
        return;
    }
    if (!_body) return;
    _body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    _body->SetSimulated(true);
    SetColliderEnabled(true);
}

}
