/*
 * Collects its slides in one list, which KillTweens hands to CompleteAll.
 */
#include "navigation/PanelSlideIn.h"

namespace Brambly::Library::Navigation {

void PanelSlideIn::KillTweens() { CompleteAll(_tweens); }

void PanelSlideIn::DoShow(float duration, NavigationDirection) {
    SetActive(true);
    _tweens.push_back(MoveAnchoredTo(showPosition, duration, [this] { RaiseShowCompleted(); }));
}

void PanelSlideIn::DoHide(float duration, NavigationDirection) {
    _tweens.push_back(MoveAnchoredTo(hidePosition, duration, [this] {
        // The active state is settled before listeners hear of the completed hide.
        SetActive(!deactivateOnHideComplete);
        RaiseHideCompleted();
    }));
}

}
