#pragma once

#include "navigation/Panel.h"

namespace Brambly::Library::Navigation {

// Leaves showing and hiding to the animation state machine on the panel's object: it sets "IsOpen" and
// the playback rate "AnimationTime" (1 / duration). Raises no completion events.
class PanelAnimation : public Panel {
public:
    static constexpr const char* IS_OPEN_PARAMETER = "IsOpen";
    static constexpr const char* ANIMATION_TIME_PARAMETER = "AnimationTime";

protected:
    void KillTweens() override {}
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    void Drive(float duration, bool open);
};

}
