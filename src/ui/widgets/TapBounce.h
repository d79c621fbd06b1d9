#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace Quillet::UI {

// The little squeeze a button gives under the finger and the bounce when it lets go, on real time so it
// also answers in a paused game.
class TapBounce : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr float PRESSED_SCALE = 0.92f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Engine::Tween _tween;
};

}
