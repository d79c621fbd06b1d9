#pragma once

#include "navigation/PanelFadeAlpha.h"

namespace Brambly::Library::Navigation {

// A fading panel that rises by a quarter of its height into place after a short pause.
class PanelMoveUp : public PanelFadeAlpha {
public:
    static constexpr double SHOW_DELAY = 0.2;
    static constexpr float DROP_FRACTION = 0.25f;

protected:
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    void Rise(float duration, NavigationDirection direction);

    Engine::Tween _moveTween;
    Engine::Tween _pendingShow;
};

}
