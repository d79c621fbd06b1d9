/*
 * Start optionally fires at once and then launches a single endless routine that waits a random
 * time, restarts the emitter at a new rate and plays the sound. Emitter and sound source are each
 * skipped when not set.
 */
#include "util/particles/IntervalParticleEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "util/particles/CustomParticleEmitterController.h"

namespace Brambly::Systems::Particles {

void IntervalParticleEmitter::Start() {
    if (_forceFirstEmitOnAwake) Fire();
    StartRoutine(FireLater());
}

// One routine schedules every firing; it stops with the component, which cancels the pending one.
Engine::Routine IntervalParticleEmitter::FireLater() {
    while (true) {
        co_await Engine::WaitSeconds(Engine::Random::Range(_minTimeUntilNextEmit, _maxTimeUntilNextEmit));
        Fire();
    }
}

void IntervalParticleEmitter::Fire() {
    if (emitter) {
        emitter->StopEmit();
        // The upper bound is raised by one to include the maximum: 5 and 10 give Range(5, 11). A
        // maximum not above the minimum yields the minimum.
        emitter->particlesPerSecond = _maxParticlesPerSecond > _minParticlesPerSecond
                                          ? Engine::Random::Range(_minParticlesPerSecond, _maxParticlesPerSecond + 1)
                                          : _minParticlesPerSecond;
        emitter->StartEmit();
    }
    if (audioSource) audioSource->Play();
}

}
