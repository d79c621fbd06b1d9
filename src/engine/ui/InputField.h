#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInputFocus.h"

namespace Engine {

class Image;
class Text;

// A one-line text entry (the player's name). A press focuses it; typed text goes in at the caret;
// Enter, Escape or a press elsewhere ends the editing. The value is plain text: it is escaped before
// the label shows it, so typed tags never turn into markup. While it has the focus the input module
// shows the on-screen keyboard.
class InputField final : public Selectable, public IPointerClickHandler, public ITextInputReceiver {
public:
    Event<> onSelect;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Cut to the character limit; raises onValueChanged when the value changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters (code points); 0 means no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    // Shown instead of the text while the value is empty.
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    Color caretColor() const { return _caretColor; }
    void SetCaretColor(Color color) { _caretColor = color; }

    bool isFocused() const;
    // Caret index in characters, 0..length.
    int caretPosition() const { return _caret; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextInputKey(TextInputKey key) override;
    void OnFocusLost() override;
    std::string_view TextBeforeCaret() const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ApplyValue(std::string value, bool notify);
    void RefreshDisplay();
    void PlaceCaret();
    int Length() const;

    std::string _text;
    int _characterLimit = 0;
    int _caret = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<Image> _caretImage;
    Color _caretColor = Color::BLACK;
    float _caretBlinkStart = 0.0f;
};

}  // namespace Engine
