#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class GameObject;

enum class TextInputKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

// A component that edits text while it has the keyboard focus (the one-line input field).
class ITextInputReceiver {
public:
    virtual ~ITextInputReceiver() = default;
    // Typed text as UTF-8, one or more characters; plain text, never markup.
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnTextInputKey(TextInputKey key) = 0;
    // The focus went elsewhere (another field, a press outside, or ClearFocus).
    virtual void OnFocusLost() = 0;
    // The text in front of the caret, for a keyboard that starts words in capitals.
    virtual std::string_view TextBeforeCaret() const { return {}; }
};

// The single keyboard focus. The input module routes typed text and editing keys to Current(),
// shows the on-screen keyboard while HasFocus(), and calls NotifyPointerDown before each press is sent,
// so that a press outside the focused field ends its editing.
class TextInputFocus {
public:
    // The component must implement ITextInputReceiver. The previous holder gets OnFocusLost.
    static void Set(Component& receiver);
    // Drops the focus if this component holds it.
    static void Release(const Component& receiver);
    static void Clear();

    static ITextInputReceiver* Current();
    static bool HasFocus() { return Current() != nullptr; }
    static bool IsFocused(const Component& receiver);

    // Clears the focus unless the press hits the focused component's object or one of its descendants, or
    // the on-screen keyboard.
    static void NotifyPointerDown(GameObject* pressed);
    // Presses on this object (the on-screen keyboard) keep the focus where it is; none forgets it.
    static void SetKeyboard(GameObject* keyboard);

private:
    static Ref<Component>& Holder();
    static Ref<GameObject>& Keyboard();
};

}  // namespace Engine
