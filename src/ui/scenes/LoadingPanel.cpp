/*
 * Shows and hides the loading panel with a fade, a picture zoom and, when showing, a caption rise,
 * each kept in a member so that KillTweens can stop it. The fade carries the completion callback
 * both ways; the other two are decoration, left out when the picture or caption is missing.
 */
#include "ui/scenes/LoadingPanel.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillet::UI {

using Brambly::Library::Navigation::NavigationDirection;

void LoadingPanel::SetCaption(Engine::RectTransform* caption) {
    _caption = caption;
    if (caption) _captionRest = caption->anchoredPosition();
}

void LoadingPanel::KillTweens() {
    _fade.Kill();
    _zoom.Kill();
    _rise.Kill();
}

void LoadingPanel::DoShow(float duration, NavigationDirection) {
    SetActive(true);
    ZoomPicture(PICTURE_ZOOM_IN, 1.0f, duration);
    if (Engine::RectTransform* caption = _caption.Get()) {
        // The caption starts 60 units below its rest position; without a duration it is put back
        // there at once.
        caption->SetAnchoredPosition(_captionRest - Engine::Vec2{0.0f, CAPTION_RISE});
        if (duration > 0.0f)
            _rise = Engine::Tweens::MoveAnchored(*caption, _captionRest, duration).SetUnscaled();
        else
            caption->SetAnchoredPosition(_captionRest);
    }
    _fade = FadeTo(1.0f, duration, [this] { RaiseShowCompleted(); });
}

void LoadingPanel::DoHide(float duration, NavigationDirection) {
    ZoomPicture(1.0f, PICTURE_ZOOM_OUT, duration);
    _fade = FadeTo(0.0f, duration, [this] {
        // Switched off when the fade ends, not before, so the panel stays active while it fades.
        SetActive(false);
        RaiseHideCompleted();
    });
}

void LoadingPanel::ZoomPicture(float from, float to, float duration) {
    Engine::RectTransform* picture = _picture.Get();
    if (picture == nullptr) return;
    // Without a duration the picture jumps to its end scale, 1 when showing and 1.04 when hiding.
    if (duration <= 0.0f) {
        picture->SetLocalScale({to, to, 1.0f});
        return;
    }
    picture->SetLocalScale({from, from, 1.0f});
    _zoom = Engine::Tweens::Scale(*picture, to, duration).SetUnscaled();
}

}
