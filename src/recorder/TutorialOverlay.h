#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Assets;
class Image;
class Text;
}  // namespace Engine

namespace Quillet::Recorder {

// What a recorded tutorial adds over the game: a hand whose fingertip sits where the finger touches
// (with a glow while it presses, fading when it lifts) and a caption band with the instruction.
class TutorialOverlay final : public Engine::Component {
public:
    // Once the finger lifts, the hand stays a moment where it was, so a child sees where it went, then fades.
    static constexpr float LIFT_HOLD = 0.6f;
    static constexpr float LIFT_FADE = 0.35f;

    // Builds the overlay as a kept root object above everything else, with pictures from `assets`.
    static TutorialOverlay* Create(Engine::Assets& assets);

    // An empty text hides the band.
    void SetCaption(const std::string& text);
    bool handVisible() const;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Image> _hand;
    Engine::Ref<Engine::Image> _glow;
    Engine::Ref<Engine::Image> _band;
    Engine::Ref<Engine::Text> _caption;
    float _handAlpha = 0.0f;
    float _liftedFor = 0.0f;
};

}  // namespace Quillet::Recorder
