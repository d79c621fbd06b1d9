/*
 * Adds a vertical move to the inherited fade. A show activates the panel and waits before Rise
 * starts both tweens, while a hide starts them at once.
 */
#include "navigation/PanelMoveUp.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Brambly::Library::Navigation {

void PanelMoveUp::KillTweens() {
    PanelFadeAlpha::KillTweens();
    _moveTween.Kill();
    // A hide during the pause before a show cancels that show, so the hidden panel stays hidden.
    _pendingShow.Kill();
    _pendingShow = {};
}

void PanelMoveUp::DoShow(float duration, NavigationDirection direction) {
    SetActive(true);
    _pendingShow = After(SHOW_DELAY, [this, duration, direction] {
        // The timer has fired, so its handle is dropped before Rise starts the tweens.
        _pendingShow = {};
        Rise(duration, direction);
    });
}

void PanelMoveUp::Rise(float duration, NavigationDirection direction) {
    PanelFadeAlpha::DoShow(duration, direction);
    const float height = transform().rect().height;
    // A height of 400 starts the rise at y -100; x is reset to 0 as well, whereas a hide keeps the
    // current x.
    transform().SetAnchoredPosition({0.0f, -DROP_FRACTION * height});
    _moveTween = MoveAnchoredTo({0.0f, 0.0f}, duration, nullptr);
}

void PanelMoveUp::DoHide(float duration, NavigationDirection direction) {
    const float height = transform().rect().height;
    const Engine::Vec2 dropped{transform().anchoredPosition().x, -DROP_FRACTION * height};
    _moveTween = MoveAnchoredTo(dropped, duration, [this] {
        if (!keepActiveAfterClose) SetActive(false);
    });
    PanelFadeAlpha::DoHide(duration, direction);
}

}
