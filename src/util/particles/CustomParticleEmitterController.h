#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "util/particles/ValueRange.h"

#include <cstdint>
#include <functional>

namespace Brambly::Systems::Particles {

// Spawns particles from a template at a set rate with start values drawn from ranges. Emission runs on game
// time: with the time scale at 0 it neither spawns nor ages.
class CustomParticleEmitterController : public Engine::Component {
public:
    // Called once on the first emitting step, then cleared.
    std::function<void()> onStart;
    // Called once when the emitter's lifetime is over, then cleared.
    std::function<void()> onFinished;

    // Instantiated per particle; its root carries a CustomParticleController (and an Image to fade).
    Engine::PrefabPtr particleTemplate;
    // Where particles live; the emitter itself when not set.
    Engine::Ref<Engine::RectTransform> particlesHolder;
    // Seconds of emission; negative emits until StopEmit.
    float emitterLifeTime = -1.0f;
    int particlesPerSecond = 10;
    float particlesLifeTime = 1.0f;
    ValueRange emitStartPosX, emitStartPosY, emitStartPosZ;
    ValueRange emitStartRotation;
    ValueRange emitStartScale{1.0f, 1.0f};
    ValueRange emitStartAlpha{1.0f, 1.0f};
    ValueRange forceRangeX, forceRangeY, forceRangeZ;
    ValueRange forceRotation;
    float growUpTime = 0.0f;
    Engine::Vec3 growUpScaleTo{1.0f, 1.0f, 1.0f};
    float shrinkDownTime = 0.0f;
    Engine::Vec3 shrinkDownScaleTo{};
    float fadeInTime = 0.0f;
    float fadeInTo = 1.0f;
    float fadeOutTime = 0.0f;
    float fadeOutTo = 0.0f;
    bool emitOnAwake = false;

    void StartEmit();
    // Existing particles live on.
    void StopEmit();
    bool IsEmitting() const { return _emitting; }
    float ElapsedEmitterTime() const { return _elapsed; }

protected:
    void Awake() override;

private:
    Engine::Routine Emit(std::uint64_t generation);
    void SpawnParticle();

    bool _emitting = false;
    float _elapsed = 0.0f;
    float _timeUntilNextEmit = 0.0f;
    float _sinceLastSpawn = 0.0f;
    // Each StartEmit starts a new generation; a routine of an older one ends at its next step, so a
    // callback may restart the emitter from inside the routine.
    std::uint64_t _generation = 0;
    bool _inRoutine = false;
    Engine::RoutineHandle _routine;
};

}
