#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Brambly::Systems::Particles {

class CustomParticleEmitterController;

// Fires an emitter again and again at random intervals of game time, each time at a random rate.
class IntervalParticleEmitter : public Engine::Component {
public:
    Engine::Ref<CustomParticleEmitterController> emitter;
    Engine::Ref<Engine::AudioSource> audioSource;
    float _minTimeUntilNextEmit = 5.0f;
    float _maxTimeUntilNextEmit = 10.0f;
    int _minParticlesPerSecond = 5;
    int _maxParticlesPerSecond = 10;
    bool _forceFirstEmitOnAwake = false;

protected:
    void Start() override;

private:
    Engine::Routine FireLater();
    void Fire();
};

}
