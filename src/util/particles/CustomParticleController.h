#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace Engine {
class Image;
}

namespace Brambly::Systems::Particles {

// One particle: moves and turns by fixed amounts per physics step, grows or shrinks and fades in or out
// over its lifetime, then destroys itself. A phase with a time of 0 is off.
class CustomParticleController : public Engine::Component {
public:
    float lifeTime = 1.0f;
    Engine::Vec3 force{};
    Engine::Vec3 forceRotation{};
    float growUpTime = 0.0f;
    Engine::Vec3 growUpScaleTo{1.0f, 1.0f, 1.0f};
    float shrinkDownTime = 0.0f;
    Engine::Vec3 shrinkDownScaleTo{};
    float fadeInTime = 0.0f;
    float fadeInTo = 1.0f;
    float fadeOutTime = 0.0f;
    float fadeOutTo = 0.0f;

    // The start opacity of the particle's image.
    void SetAlpha(float value);
    float Alpha() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Image* Picture() const;
    void UpdateAlpha(float remaining);
    void UpdateScale(float remaining);

    mutable Engine::Ref<Engine::Image> _image;
    Engine::Vec3 _growStart{};
    Engine::Vec3 _growDifference{};
    Engine::Vec3 _shrinkDifference{};
    float _fadeInStart = 0.0f;
    float _fadeInDifference = 0.0f;
    float _fadeOutDifference = 0.0f;
    float _elapsed = 0.0f;
};

}
