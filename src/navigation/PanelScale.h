#pragma once

#include "navigation/Panel.h"

namespace Brambly::Library::Navigation {

// Grows to full size while fading in; shrinks to closeScale while fading to closeAlpha.
class PanelScale : public Panel {
public:
    float closeAlpha = 0.0f;
    float closeScale = 0.0f;

protected:
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    void ScaleTo(float scale, float duration);

    Engine::Tween _alphaTween;
    Engine::Tween _scaleTween;
};

}
