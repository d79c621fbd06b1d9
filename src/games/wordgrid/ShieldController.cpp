/*
 * Slides a panel vertically between a hidden and a shown height, keeping the x it had on waking.
 * Show and Hide share one tween, and its start sets off the particles, whose own start
 * notification plays the sound. Both directions therefore have the same effects.
 */
#include "games/wordgrid/ShieldController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "util/particles/CustomParticleEmitterController.h"

namespace Quillet::Games::WordGrid {

void ShieldController::Awake() {
    // Must be read before Reset moves the panel away. Only x is used later; the shown height comes
    // from _showPosY.
    _showPos = transform().anchoredPosition();
    Reset();
}

void ShieldController::OnDestroy() { _move.Kill(); }

void ShieldController::Reset() {
    _move.Kill();
    if (particleEmitter) particleEmitter->StopEmit();
    transform().SetAnchoredPosition({_showPos.x, _hidePosY});
}

void ShieldController::Show(float animTime) { MoveTo(_showPosY, animTime); }

void ShieldController::Hide(float animTime) { MoveTo(_hidePosY, animTime); }

void ShieldController::MoveTo(float y, float animTime) {
    // The earlier slide is ended first, so two tweens never write the position at once.
    _move.Kill();
    _move = Engine::Tweens::MoveAnchored(transform(), {_showPos.x, y}, animTime);
    _move.OnStart([this] { RunEffects(); });
}

void ShieldController::RunEffects() {
    if (!particleEmitter) return;
    particleEmitter->StopEmit();
    // The emitter may outlive this component, so its notification holds a handle, not the pointer.
    particleEmitter->onStart = [self = Engine::Ref<ShieldController>(this)] {
        if (self) self->PlayBubbles();
    };
    particleEmitter->StartEmit();
}

void ShieldController::PlayBubbles() {
    // A sound still running from the previous slide is left to finish instead of being restarted.
    if (audioBubbles && !audioBubbles->isPlaying()) audioBubbles->Play();
}

}
