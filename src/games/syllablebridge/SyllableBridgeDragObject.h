#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "games/shared/DragObject.h"

namespace Engine {
class AudioSource;
}

namespace Brambly::Systems::Particles {
class CustomParticleEmitterController;
}

namespace Quillet::Games::SyllableBridge {

class SyllableBridgeController;

// A tile showing a number of syllables. Tiles lie still where they appear (only other tiles push them);
// a tile dropped off the target slides back to its place.
class SyllableBridgeDragObject : public Shared::DragObject {
public:
    static constexpr float RETURN_TIME = 0.3f;
    static constexpr float EVAL_TINT_TIME = 0.3f;
    static constexpr float EVAL_HOLD_TIME = 1.0f;

    Engine::Ref<Engine::Image> _symbol;
    Engine::Ref<Brambly::Systems::Particles::CustomParticleEmitterController> _particles;
    Engine::Ref<Engine::AudioSource> _pickUpSound;

    void Initialize(Engine::RectTransform& dragLayer, Engine::RectTransform& snapLayer,
                    SyllableBridgeController& controller);
    void SetValues(Engine::SpritePtr sprite, int value);
    void SetSpawnPosition(Engine::Vec3 position);
    int SyllableCount() const { return _syllableCount; }
    // Tints the tile green or red for a moment.
    void SetEvalColor(bool correct);
    void TriggerBubbles();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void GravitateTowardsCenter() override {}
    void ApplyRandomForce() override;
    void EnablePhysics() override;

private:
    Engine::Ref<SyllableBridgeController> _bridgeController;
    int _syllableCount = 0;
    Engine::Sequence _colorSequence;
};

}
