/*
 * A click flips the value through SetIsOn, which stores it, shows or hides the check graphic and
 * then notifies listeners.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current value again raises no event.
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    eventData.Use();
    SetIsOn(!_isOn);
}

}  // namespace Engine
