/*
 * Animates the worm's face and tail. The head graphic follows an angle that FollowPathChain
 * writes, while blinking, mouth and tail flicks run as separate looping routines with random
 * waits, so they do not fall into step. The mouth and tail loops end once their sprite animation
 * is gone.
 */
#include "games/bookworm/WormCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "games/bookworm/FollowPath.h"
#include "util/animation/CustomSpriteAnimation.h"

namespace Quillet::Games::Bookworm {

void BookWormHeadDirectionChooser::Update() {
    const HeadGraphic shown = HeadGraphicForAngle(angle);
    auto show = [](const Engine::Ref<Engine::GameObject>& graphic, bool on) {
        // SetActive is called only on a change, not in each frame.
        if (graphic && graphic->activeSelf() != on) graphic->SetActive(on);
    };
    show(_headMoveLeft, shown == HeadGraphic::Left);
    show(_headMoveRight, shown == HeadGraphic::Right);
    show(_headMoveUp, shown == HeadGraphic::Up);
    show(_headMoveDown, shown == HeadGraphic::Down);
}

void WormHeadSpriteAnims::Start() {
    ShowEyesClosed(false);
    StartRoutine(Blink());
    // The mouth is optional; a head without its animation still blinks.
    if (spriteAnim) StartRoutine(Mouth());
}

void WormHeadSpriteAnims::ShowEyesClosed(bool closed) {
    for (const Engine::Ref<Engine::GameObject>& lid : eyeClosedGOs)
        if (lid) lid->SetActive(closed);
}

Engine::Routine WormHeadSpriteAnims::Blink() {
    while (true) {
        co_await Engine::WaitSeconds(Engine::Random::Range(2.0f, 8.0f));
        ShowEyesClosed(true);
        ++_blinks;
        co_await Engine::WaitSeconds(BLINK_TIME);
        ShowEyesClosed(false);
    }
}

Engine::Routine WormHeadSpriteAnims::Mouth() {
    while (spriteAnim) {
        co_await Engine::WaitSeconds(Engine::Random::Range(3.0f, 12.0f));
        co_await PlayMouth(false);
        co_await Engine::WaitSeconds(Engine::Random::Range(0.1f, 2.0f));
        co_await PlayMouth(true);
    }
}

Engine::Routine WormHeadSpriteAnims::PlayMouth(bool closing) {
    if (!spriteAnim) co_return;
    // Cleared before StartAnim, because the callback may set it from then on and a later reset
    // would lose that signal.
    _mouthDone = false;
    spriteAnim->playReverse = closing;
    // The animation may outlive this routine; it reaches the head only through a reference that knows.
    spriteAnim->StartAnim([self = Engine::Ref<WormHeadSpriteAnims>(this)] {
        if (self) self->_mouthDone = true;
    });
    // Also ends when the animation is destroyed, as its callback might then not come and Mouth
    // would wait for good.
    co_await Engine::WaitUntil([this] { return _mouthDone || !spriteAnim; });
}

void WormTailSpriteAnims::Start() { StartRoutine(Flick()); }

void WormTailSpriteAnims::OnDestroy() {
    if (spriteAnim) spriteAnim->StopAnim();
}

Engine::Routine WormTailSpriteAnims::Flick() {
    while (spriteAnim) {
        co_await Engine::WaitSeconds(Engine::Random::Range(4.0f, 10.0f));
        // The animation can disappear during the wait, so the loop's own check is not enough.
        if (!spriteAnim) break;
        spriteAnim->StopAnim();
        spriteAnim->playPingPong = true;
        spriteAnim->StartAnim(nullptr);
    }
}

}
