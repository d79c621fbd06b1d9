/*
 * Keeps the pressed, hovered and interactable flags and turns them into one tint on a target
 * graphic. The handlers and setters change their own state and then call ApplyTint, which works
 * the tint out afresh, so no handler has to undo another's tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // ApplyTint reaches the current target only, so a graphic being replaced would keep its last
    // state tint.
    if (Graphic* old = _targetGraphic.Get()) old->SetStateTint(Color::WHITE);
    _targetGraphic = Ref<Graphic>(graphic);
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color tint = _colors.normalColor;
    // Disabled wins over pressed and pressed over hovered, so a held button whose canvas group is
    // switched off shows disabledColor.
    if (!IsInteractable())
        tint = _colors.disabledColor;
    else if (_pressed)
        tint = _colors.pressedColor;
    else if (_hovered)
        tint = _colors.highlightedColor;
    graphic->SetStateTint(tint);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

}  // namespace Engine
