/*
 * Shows immediately, while a hide only schedules a deactivation that KillTweens can still cancel.
 */
#include "navigation/PanelHardSwitch.h"

namespace Brambly::Library::Navigation {

void PanelHardSwitch::Awake() {
    // Replaces any configured value before the base Awake runs.
    isOpenOnStart = true;
    Panel::Awake();
}

void PanelHardSwitch::KillTweens() { CancelDeactivation(); }

void PanelHardSwitch::DoShow(float, NavigationDirection) { SetActive(true); }

void PanelHardSwitch::DoHide(float duration, NavigationDirection) { DeactivateAtEndOfFrame(duration); }

}
