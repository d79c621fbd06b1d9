/*
 * Shrinks the object on press and punches its scale on release, sharing one tween handle so a new
 * move ends the last.
 */
#include "ui/widgets/TapBounce.h"

#include "engine/tween/TweenShortcuts.h"

namespace Quillet::UI {

void TapBounce::OnPointerDown(Engine::PointerEventData&) {
    _tween.Kill();
    _tween = Engine::Tweens::Scale(transform(), PRESSED_SCALE, 0.08f).SetUnscaled();
}

void TapBounce::OnPointerUp(Engine::PointerEventData&) {
    _tween.Kill();
    // The press may have left the scale part-way, so the punch starts from full size.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _tween = Engine::Tweens::PunchScale(transform(), {0.12f, 0.12f, 0.0f}, 0.3f, 6, 0.6f).SetUnscaled();
}

void TapBounce::OnDisable() {
    _tween.Kill();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}
