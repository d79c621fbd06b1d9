#pragma once

#include "engine/core/Ref.h"
#include "navigation/Panel.h"

#include <vector>

namespace Brambly::Library::Navigation {

// Shows and hides its sub-panels together with itself, by default all with its own duration.
class PanelContainer : public Panel {
public:
    float alphaWhenClosed = 1.0f;
    bool synchronizeTweenTimes = true;
    bool keepActiveAfterClose = false;
    // When empty at creation: every panel below this one.
    std::vector<Engine::Ref<Panel>> subPanels;

protected:
    void Awake() override;
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    void Synchronize(Panel& subPanel);

    Engine::Tween _alphaTween;
};

}
