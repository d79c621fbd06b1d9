/*
 * Fades to full alpha on show and to zero on hide, leaving completion, and any deactivation, to
 * the fade's callback.
 */
#include "navigation/PanelFadeAlpha.h"

namespace Brambly::Library::Navigation {

void PanelFadeAlpha::KillTweens() { _alphaTween.Kill(); }

void PanelFadeAlpha::DoShow(float duration, NavigationDirection) {
    SetActive(true);
    _alphaTween = FadeTo(1.0f, duration, [this] { RaiseShowCompleted(); });
}

void PanelFadeAlpha::DoHide(float duration, NavigationDirection) {
    _alphaTween = FadeTo(0.0f, duration, [this] { FinishHide(!keepActiveAfterClose); });
}

}
