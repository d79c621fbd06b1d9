/*
 * Scales the panel from 0 to 1 on show and from 1 to 0 on hide, while its CanvasGroup, if there is
 * one, fades to the same target. A finishing callback on hide then sets the resting state.
 */
#include "navigation/transitions/NGNScaleTween.h"

#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

Engine::Tween NGNScaleTween::Show(NGNPanel& panel, bool animate, NavigationDirection, std::function<void()>&) {
    Engine::RectTransform& transform = panel.transform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (!Parameters().animateShow) {
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        return {};
    }
    // Applied at once, not when the tween begins, so a delayed show waits at scale 0.
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    return ScaleAndFade(panel, 1.0f, animate);
}

Engine::Tween NGNScaleTween::Hide(NGNPanel& panel, bool animate, NavigationDirection,
                                  std::function<void()>& finishing) {
    // The panel is left at full size but invisible, ready for the next show of any kind.
    finishing = [target = Engine::Ref<NGNPanel>(panel)] {
        if (!target) return;
        if (Engine::CanvasGroup* group = target->OpacityGroup()) group->SetAlpha(0.0f);
        target->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    };
    // The callback is already assigned here, so a hide with its animation switched off still
    // leaves the panel invisible.
    if (!Parameters().animateHide) return {};
    panel.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return ScaleAndFade(panel, 0.0f, animate);
}

Engine::Tween NGNScaleTween::ScaleAndFade(NGNPanel& panel, float to, bool animate) const {
    const float duration = Duration(animate);
    const float delay = Delay(animate);
    Engine::Sequence both = Engine::Tweens::NewSequence();
    both.SetTarget(panel);
    // Both tweens are inserted at 0 with equal timing and run side by side: with speed 0.5 and
    // delay 0.2, each waits 0.2 and then runs for 0.5.
    both.Insert(0.0f, Engine::Tweens::Scale(panel.transform(), to, duration).SetDelay(delay));
    if (Engine::CanvasGroup* group = panel.OpacityGroup())
        both.Insert(0.0f, Engine::Tweens::Fade(*group, to, duration).SetDelay(delay));
    return both;
}

}
