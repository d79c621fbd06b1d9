#pragma once

#include "navigation/Panel.h"

namespace Brambly::Library::Navigation {

// Switches the panel on and off without animation; it starts open. Raises no completion events.
class PanelHardSwitch : public Panel {
protected:
    void Awake() override;
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    // Deactivates at the end of the frame; an animated hide first waits its duration on game time.
    void DoHide(float duration, NavigationDirection direction) override;
};

}
