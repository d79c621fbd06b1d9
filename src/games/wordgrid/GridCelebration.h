#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Brambly::Systems::Particles {
class CustomParticleEmitterController;
}

namespace Quillet::Games::WordGrid {

// The moment a grid is complete: "Geschafft!" pops up over the board and confetti bursts in front of it;
// then the next grid may come.
class GridCelebration : public Engine::Component {
public:
    static constexpr const char* TEXT = "Geschafft!";
    // Seconds from the pop to the next grid: long enough to be enjoyed, short enough not to wait for.
    float duration = 1.1f;
    Engine::Ref<Engine::RectTransform> label;
    Engine::Ref<Brambly::Systems::Particles::CustomParticleEmitterController> burst;

    // Celebrates, then calls `done` (on game time, so a pause holds it).
    void Play(std::function<void()> done);
    bool IsPlaying() const { return _playing; }

protected:
    void Awake() override;

private:
    Engine::Routine Celebrate(std::function<void()> done);

    bool _playing = false;
};

}
