/*
 * Creates particles from a prefab on a timed coroutine and hands each new one its drawn start
 * values and phase settings. StartEmit resets the counters and launches Emit, which runs the
 * callbacks, checks the lifetime and calls SpawnParticle. Starting and stopping both raise
 * _generation, and Emit compares it with the number it was given, so a superseded routine ends.
 * _inRoutine marks the moments when a callback may call back into StartEmit or StopEmit.
 */
#include "util/particles/CustomParticleEmitterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "util/particles/CustomParticleController.h"

#include <limits>
#include <utility>

namespace Brambly::Systems::Particles {

namespace {

// Runs a one-shot notification: it is cleared before it runs, so it may set a new one.
void CallOnce(std::function<void()>& notification) {
    if (!notification) return;
    std::function<void()> call = std::move(notification);
    // A moved-from std::function has an unspecified value, so this explicit reset is what makes
    // the next call find it empty.
    notification = nullptr;
    call();
}

}

void CustomParticleEmitterController::Awake() {
    if (!particlesHolder) particlesHolder = &transform();
    if (emitOnAwake) StartEmit();
}

void CustomParticleEmitterController::StartEmit() {
    _elapsed = 0.0f;
    _sinceLastSpawn = 0.0f;
    _emitting = true;
    // A rate of 0 makes the interval endless, so nothing is spawned.
    _timeUntilNextEmit =
        particlesPerSecond > 0 ? 1.0f / static_cast<float>(particlesPerSecond) : std::numeric_limits<float>::infinity();
    // While a callback runs, _routine may name the very coroutine that called it, so it is not
    // stopped here; the raised generation makes it return once the callback is over.
    if (!_inRoutine) StopRoutine(_routine);
    ++_generation;
    if (gameObject().activeInHierarchy()) _routine = StartRoutine(Emit(_generation));
}

void CustomParticleEmitterController::StopEmit() {
    _emitting = false;
    _timeUntilNextEmit = -1.0f;
    if (!_inRoutine) StopRoutine(_routine);
    ++_generation;
}

Engine::Routine CustomParticleEmitterController::Emit(std::uint64_t generation) {
    while (_emitting && generation == _generation) {
        if (Engine::Time::timeScale() == 0.0f) {
            co_await Engine::EndOfFrame();
            continue;
        }
        _inRoutine = true;
        CallOnce(onStart);
        _inRoutine = false;
        // onStart may have called StopEmit or StartEmit; both change _generation, and going on
        // would run this routine beside the new one.
        if (generation != _generation) co_return;
        if (emitterLifeTime >= 0.0f && _elapsed >= emitterLifeTime) {
            _inRoutine = true;
            // Stopping comes before onFinished so that a StartEmit inside the callback survives;
            // in the reverse order StopEmit would end the run just started.
            StopEmit();
            CallOnce(onFinished);
            _inRoutine = false;
            co_return;
        }
        _elapsed += Engine::Time::deltaTime();
        _sinceLastSpawn += Engine::Time::deltaTime();
        if (_sinceLastSpawn >= _timeUntilNextEmit) {
            _sinceLastSpawn = 0.0f;
            SpawnParticle();
            co_await Engine::WaitSeconds(_timeUntilNextEmit);
        } else {
            co_await Engine::EndOfFrame();
        }
    }
}

void CustomParticleEmitterController::SpawnParticle() {
    if (!particleTemplate) return;
    Engine::GameObject* particle = particleTemplate->Instantiate(&gameObject());
    if (!particle) return;
    auto* controller = particle->GetComponent<CustomParticleController>();
    if (!controller) {
        Engine::Object::Destroy(particle);
        return;
    }
    controller->lifeTime = particlesLifeTime;
    const Engine::Vec3 start{emitStartPosX.Draw(), emitStartPosY.Draw(), emitStartPosZ.Draw()};
    const float angle = emitStartRotation.Draw();
    const float scale = emitStartScale.Draw();
    const float alpha = emitStartAlpha.Draw();
    const Engine::Vec3 force{forceRangeX.Draw(), forceRangeY.Draw(), forceRangeZ.Draw()};
    const float turn = forceRotation.Draw();

    Engine::RectTransform& t = particle->transform();
    t.SetLocalPosition(start);
    // The position is set while the particle is still a child of the emitter, so the drawn offset
    // counts from the emitter even with a separate holder. Angle and scale are set after the move
    // and are therefore local to the holder.
    if (particlesHolder && particlesHolder.Get() != &transform()) t.SetParent(particlesHolder.Get(), true);
    t.SetLocalEulerAngles({0.0f, 0.0f, angle});
    t.SetLocalScale({scale, scale, scale});
    controller->SetAlpha(alpha);
    controller->fadeInTime = fadeInTime;
    controller->fadeInTo = fadeInTo;
    controller->fadeOutTime = fadeOutTime;
    controller->fadeOutTo = fadeOutTo;
    controller->force = force;
    controller->forceRotation = {0.0f, 0.0f, turn};
    controller->growUpTime = growUpTime;
    controller->growUpScaleTo = growUpScaleTo;
    controller->shrinkDownTime = shrinkDownTime;
    controller->shrinkDownScaleTo = shrinkDownScaleTo;
}

}
