#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioSource;
}

namespace Brambly::Systems::Particles {
class CustomParticleEmitterController;
}

namespace Quillet::Games::WordGrid {

// The decorative panel that slides in with every new grid and out with every completed one, with
// particles and a sound as it moves.
class ShieldController : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioBubbles;
    float _hidePosY = 1200.0f;
    float _showPosY = 0.0f;
    Engine::Ref<Brambly::Systems::Particles::CustomParticleEmitterController> particleEmitter;

    // Stops the particles and puts the panel at its hidden place at once.
    void Reset();
    void Show(float animTime);
    void Hide(float animTime);

protected:
    void Awake() override;
    // The slide writes to the transform, which may outlive this component; it must not call back here.
    void OnDestroy() override;

private:
    void MoveTo(float y, float animTime);
    void RunEffects();
    void PlayBubbles();

    Engine::Vec2 _showPos{};
    Engine::Tween _move;
};

}
