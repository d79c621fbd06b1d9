#pragma once

#include "navigation/Panel.h"

namespace Brambly::Library::Navigation {

// Fades the whole panel in and out through its canvas group.
class PanelFadeAlpha : public Panel {
public:
    bool keepActiveAfterClose = false;

protected:
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    Engine::Tween _alphaTween;
};

}
