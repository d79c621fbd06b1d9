/*
 * Both ways of clicking pass the same check; the pointer path also uses up its event before
 * listeners run.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    eventData.Use();
    onClick.Invoke();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
