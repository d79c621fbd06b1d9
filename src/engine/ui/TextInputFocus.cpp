/*
 * Holds the one keyboard focus as a Ref to a component, plus a Ref to the on-screen keyboard's
 * object. Set and Clear change the holder first and notify the old one afterwards, while Release
 * drops the focus without a callback.
 */
#include "engine/ui/TextInputFocus.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace Engine {

Ref<Component>& TextInputFocus::Holder() {
    static Ref<Component> holder;
    return holder;
}

void TextInputFocus::Set(Component& receiver) {
    assert(dynamic_cast<ITextInputReceiver*>(&receiver) != nullptr);
    Component* previous = Holder().Get();
    if (previous == &receiver) return;
    // The new holder is stored before the callback, so an old holder that calls Release from
    // OnFocusLost does not drop the new focus.
    Holder() = Ref<Component>(receiver);
    if (previous) dynamic_cast<ITextInputReceiver&>(*previous).OnFocusLost();
}

void TextInputFocus::Release(const Component& receiver) {
    if (Holder().Get() == &receiver) Holder().Reset();
}

void TextInputFocus::Clear() {
    Component* previous = Holder().Get();
    Holder().Reset();
    if (previous) dynamic_cast<ITextInputReceiver&>(*previous).OnFocusLost();
}

ITextInputReceiver* TextInputFocus::Current() {
    Component* holder = Holder().Get();
    // An inactive holder receives no input but stays stored, so IsFocused can still be true for
    // it.
    if (!holder || !holder->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<ITextInputReceiver*>(holder);
}

bool TextInputFocus::IsFocused(const Component& receiver) { return Holder().Get() == &receiver; }

Ref<GameObject>& TextInputFocus::Keyboard() {
    static Ref<GameObject> keyboard;
    return keyboard;
}

void TextInputFocus::SetKeyboard(GameObject* keyboard) { Keyboard() = Ref<GameObject>(keyboard); }

void TextInputFocus::NotifyPointerDown(GameObject* pressed) {
    Component* holder = Holder().Get();
    if (!holder) return;
    if (pressed && pressed->transform().IsChildOf(holder->transform())) return;
    if (GameObject* keyboard = Keyboard().Get(); pressed && keyboard && pressed->transform().IsChildOf(keyboard->transform()))
        return;
    Clear();
}

}  // namespace Engine
