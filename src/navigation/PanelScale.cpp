/*
 * Runs a uniform scale and a fade side by side for the same duration; only the fade carries the
 * completion callback.
 */
#include "navigation/PanelScale.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Brambly::Library::Navigation {

void PanelScale::KillTweens() {
    _alphaTween.Kill();
    // The scale tween goes too, or an interrupted hide would keep shrinking the panel being shown.
    _scaleTween.Kill();
}

void PanelScale::ScaleTo(float scale, float duration) {
    // Without a positive duration the scale is written directly and no tween is created.
    if (duration <= 0.0f) {
        transform().SetLocalScale({scale, scale, scale});
        return;
    }
    _scaleTween = Engine::Tweens::Scale(transform(), scale, duration).SetUnscaled();
}

void PanelScale::DoShow(float duration, NavigationDirection) {
    SetActive(true);
    ScaleTo(1.0f, duration);
    _alphaTween = FadeTo(1.0f, duration, [this] { RaiseShowCompleted(); });
}

void PanelScale::DoHide(float duration, NavigationDirection) {
    ScaleTo(closeScale, duration);
    // There is no option to stay active here, so the argument is fixed where other panels pass
    // !keepActiveAfterClose.
    _alphaTween = FadeTo(closeAlpha, duration, [this] { FinishHide(true); });
}

}
