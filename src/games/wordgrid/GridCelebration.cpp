/*
 * Pops a label up, restarts a particle burst and plays a sound, then waits and hides the label
 * before the caller's callback runs. Play only starts the routine and returns at once, so whatever
 * must follow the celebration belongs in the callback.
 */
#include "games/wordgrid/GridCelebration.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "util/particles/CustomParticleEmitterController.h"

namespace Quillet::Games::WordGrid {

namespace {

constexpr float POP_TIME = 0.35f;

}

void GridCelebration::Awake() {
    if (label) label->gameObject().SetActive(false);
}

void GridCelebration::Play(std::function<void()> done) {
    _playing = true;
    StartRoutine(Celebrate(std::move(done)));
}

Engine::Routine GridCelebration::Celebrate(std::function<void()> done) {
    if (label) {
        label->gameObject().SetActive(true);
        label->SetLocalScale({0.2f, 0.2f, 1.0f});
        Engine::Tweens::Scale(*label, 1.0f, POP_TIME).SetEase(Engine::EaseCurve::Back);
    }
    if (burst) {
        burst->StopEmit();
        burst->StartEmit();
    }
    if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play("pop");
    co_await Engine::WaitSeconds(duration);
    if (label) label->gameObject().SetActive(false);
    // Cleared before the callback, so a `done` that starts another celebration does not have its
    // flag wiped afterwards.
    _playing = false;
    if (done) done();
}

}
