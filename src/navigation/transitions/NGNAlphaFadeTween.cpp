/*
 * Builds a fade of the panel's CanvasGroup towards 1 on show or 0 on hide; the tween is empty when
 * that direction is switched off or the panel has no group.
 */
#include "navigation/transitions/NGNAlphaFadeTween.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

Engine::Tween NGNAlphaFadeTween::Show(NGNPanel& panel, bool animate, NavigationDirection, std::function<void()>&) {
    if (!Parameters().animateShow) return {};
    return FadeTo(panel, 1.0f, animate);
}

Engine::Tween NGNAlphaFadeTween::Hide(NGNPanel& panel, bool animate, NavigationDirection, std::function<void()>&) {
    if (!Parameters().animateHide) return {};
    return FadeTo(panel, 0.0f, animate);
}

Engine::Tween NGNAlphaFadeTween::FadeTo(NGNPanel& panel, float alpha, bool animate) const {
    Engine::CanvasGroup* group = panel.OpacityGroup();
    if (group == nullptr) return {};
    // With animate false, duration and delay are both 0, but a tween is still returned.
    return Engine::Tweens::Fade(*group, alpha, Duration(animate)).SetDelay(Delay(animate));
}

}
