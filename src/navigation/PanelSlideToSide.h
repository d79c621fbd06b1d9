#pragma once

#include "navigation/Panel.h"

#include <vector>

namespace Brambly::Library::Navigation {

// The sideways push of a screen stack: a new screen comes in from the right (from the left going back); a
// covered screen moves half its width to the left under a darkening fader, a popped one leaves to the right.
class PanelSlideToSide : public Panel {
public:
    static constexpr float COVERED_SHIFT = 0.5f;
    static constexpr const char* FADER_NAME = "Fader";

    float faderFinalAlpha = 0.4f;
    bool deactivateOnHideComplete = true;

protected:
    void KillTweens() override;
    // Throws std::logic_error for NavigationDirection::Detached.
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    void StartFader(float duration);

    std::vector<Engine::Tween> _tweens;
};

}
