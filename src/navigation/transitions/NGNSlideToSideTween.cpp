/*
 * Slides a panel horizontally between its rest position and a point one canvas width to the side.
 * By default a show enters from the left and a hide leaves to the right; a reversed forward move
 * swaps the sides. Opacity is set rather than tweened: 1 when a show starts, 0 when a hide
 * finishes.
 */
#include "navigation/transitions/NGNSlideToSideTween.h"

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

namespace {

void SetAlpha(NGNPanel& panel, float alpha) {
    if (Engine::CanvasGroup* group = panel.OpacityGroup()) group->SetAlpha(alpha);
}

}

// Back moves keep the default sides even when reverseDirection is set.
bool NGNSlideToSideTween::IsReverse(NavigationDirection direction) const {
    return Parameters().reverseDirection && direction == NavigationDirection::Forward;
}

Engine::Vec2 NGNSlideToSideTween::RestPosition() {
    // The engine knows no display cut-outs: the safe area is the whole canvas, which starts at the origin.
    return {0.0f, 0.0f};
}

float NGNSlideToSideTween::ScreenWidth() {
    // Anchored positions are canvas units, so the width is measured in them too, not in screen pixels.
    return Engine::Application::HasCurrent() ? Engine::Application::Current().rootRect().width : 0.0f;
}

Engine::Tween NGNSlideToSideTween::Show(NGNPanel& panel, bool animate, NavigationDirection direction,
                                        std::function<void()>&) {
    SetAlpha(panel, 1.0f);
    if (!Parameters().animateShow) return {};
    const Engine::Vec2 rest = RestPosition();
    // With a width of 800 the panel starts at x -800, or 800 when reversed, and slides to 0. It is
    // placed there before any delay runs.
    const float offset = IsReverse(direction) ? ScreenWidth() : -ScreenWidth();
    panel.transform().SetAnchoredPosition({rest.x + offset, rest.y});
    return Engine::Tweens::MoveAnchoredX(panel.transform(), rest.x, Duration(animate)).SetDelay(Delay(animate));
}

Engine::Tween NGNSlideToSideTween::Hide(NGNPanel& panel, bool animate, NavigationDirection direction,
                                        std::function<void()>& finishing) {
    // Assigned before the animateHide check, so a hide without a slide also ends invisible and at
    // rest.
    finishing = [target = Engine::Ref<NGNPanel>(panel)] {
        if (!target) return;
        SetAlpha(*target, 0.0f);
        target->transform().SetAnchoredPosition(RestPosition());
    };
    if (!Parameters().animateHide) return {};
    const float offset = IsReverse(direction) ? -ScreenWidth() : ScreenWidth();
    return Engine::Tweens::MoveAnchoredX(panel.transform(), RestPosition().x + offset, Duration(animate))
        .SetDelay(Delay(animate));
}

}
