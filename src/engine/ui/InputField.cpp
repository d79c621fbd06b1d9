/*
 * Keeps an editable line of UTF-8 text with a caret, and mirrors it into a label. Typed text and
 * editing keys build a new value and pass it to ApplyValue, the one place that stores _text, which
 * applies the limit, clamps the caret, refreshes the label and then notifies. The caret and the
 * limit count code points, so ByteOffset converts them before the string is touched. Focus is held
 * by TextInputFocus, not here, and LateUpdate repositions the caret image from the current text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"
#include "engine/render/TextCache.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float CARET_WIDTH = 3.0f;
constexpr float CARET_BLINK_PERIOD = 1.0f;

// Byte offset of the code point with the given index.
size_t ByteOffset(const std::string& s, int index) {
    // An index past the end yields the string's size and a negative one yields 0, so the result is
    // a valid position for insert and substr.
    size_t i = 0;
    for (int n = 0; n < index && i < s.size(); ++n) i = Utf8::NextBoundary(s, i);
    return i;
}

int CodePoints(std::string_view s) {
    int n = 0;
    // Continuation bytes are skipped, so a two-byte accented letter counts once.
    for (char c : s) n += Utf8::IsContinuation(c) ? 0 : 1;
    return n;
}

// Splits UTF-8 into code points, dropping control characters (the field is one line) and what the font
// cannot draw.
std::vector<std::string> PrintableCharacters(std::string_view utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t end = Utf8::NextBoundary(utf8, i);
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Tabs and line breaks fall below 0x20 and are dropped; 0x7F is the delete character.
        if (lead >= 0x20 && lead != 0x7F && FontLibrary::Instance().CanDraw(Utf8::Decode(utf8, i).code))
            out.emplace_back(utf8.substr(i, end - i));
        i = end;
    }
    return out;
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (!_textComponent) _textComponent = Ref<Text>(GetComponentInChildren<Text>(true));
    GameObject* caret = GameObject::Create("Caret", gameObject());
    // Keeps a layout group on the field from placing the caret, which PlaceCaret positions itself.
    caret->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Image* image = caret->AddComponent<Image>();
    image->SetRaycastTarget(false);
    // Stays hidden until PlaceCaret finds the field focused and the blink in its visible half.
    image->SetEnabled(false);
    _caretImage = Ref<Image>(image);
    RefreshDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isFocused()) DeactivateInputField();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Reapplies the current value so that a lower limit cuts it at once, raising onValueChanged if
    // it got shorter.
    ApplyValue(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    RefreshDisplay();
}

void InputField::SetText(const std::string& text) { ApplyValue(text, true); }

void InputField::SetTextWithoutNotify(const std::string& text) { ApplyValue(text, false); }

int InputField::Length() const { return CodePoints(_text); }

void InputField::ApplyValue(std::string value, bool notify) {
    // Cuts on a code point boundary: with limit 3, a five-byte value whose second character takes
    // two bytes keeps four bytes.
    if (_characterLimit > 0 && CodePoints(value) > _characterLimit) value.resize(ByteOffset(value, _characterLimit));
    // Compared after the cut and before the move, so text that differs only beyond the limit
    // doesn't count as a change.
    bool changed = value != _text;
    _text = std::move(value);
    if (_caret > Length()) _caret = Length();
    RefreshDisplay();
    // Comes last, so listeners find the value, caret and label already up to date.
    if (changed && notify) onValueChanged.Invoke(_text);
}

bool InputField::isFocused() const { return TextInputFocus::IsFocused(*this); }

void InputField::ActivateInputField() {
    // A click on a field that already has the focus stops here and leaves the caret where it was.
    if (isFocused() || !IsInteractable() || !isActiveAndEnabled()) return;
    // Focus is taken before RefreshDisplay, which reads isFocused to hide the placeholder.
    TextInputFocus::Set(*this);
    _caret = Length();
    _caretBlinkStart = Time::unscaledTime();
    onSelect.Invoke();
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (isFocused()) TextInputFocus::Clear();
}

void InputField::OnFocusLost() {
    RefreshDisplay();
    onEndEdit.Invoke(_text);
}

std::string_view InputField::TextBeforeCaret() const {
    return std::string_view(_text).substr(0, ByteOffset(_text, _caret));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    eventData.Use();
    ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    std::string value = _text;
    int caret = _caret;
    for (const std::string& character : PrintableCharacters(utf8)) {
        // Stops at the limit here rather than leaving it to ApplyValue, which would cut the end of
        // the existing text. With limit 5, typing three characters in the middle of "abcd" inserts
        // the first and keeps "cd".
        if (_characterLimit > 0 && CodePoints(value) >= _characterLimit) break;
        value.insert(ByteOffset(value, caret), character);
        ++caret;
    }
    // Set before ApplyValue, whose clamp then checks it against the new text and whose listeners
    // see the new position.
    _caret = caret;
    _caretBlinkStart = Time::unscaledTime();
    ApplyValue(std::move(value), true);
}

void InputField::OnTextInputKey(TextInputKey key) {
    // Restarting the blink keeps the caret visible right after a key press.
    _caretBlinkStart = Time::unscaledTime();
    switch (key) {
        case TextInputKey::Backspace:
            if (_caret > 0) {
                std::string value = _text;
                size_t from = ByteOffset(value, _caret - 1);
                value.erase(from, ByteOffset(value, _caret) - from);
                // Must precede ApplyValue. At the end of "abc" the clamp would already lower the
                // caret from 3 to 2, and a later decrement would take it to 1.
                --_caret;
                ApplyValue(std::move(value), true);
            }
            break;
        case TextInputKey::Delete:
            if (_caret < Length()) {
                std::string value = _text;
                size_t from = ByteOffset(value, _caret);
                value.erase(from, ByteOffset(value, _caret + 1) - from);
                ApplyValue(std::move(value), true);
            }
            break;
        case TextInputKey::Left:
            if (_caret > 0) --_caret;
            break;
        case TextInputKey::Right:
            if (_caret < Length()) ++_caret;
            break;
        case TextInputKey::Home:
            _caret = 0;
            break;
        case TextInputKey::End:
            _caret = Length();
            break;
        case TextInputKey::Submit:
        case TextInputKey::Cancel:
            DeactivateInputField();
            break;
    }
}

// Has to run after a change of text or of focus, since the placeholder depends on both.
void InputField::RefreshDisplay() {
    if (Text* label = _textComponent.Get()) label->SetText(label->supportRichText() ? RichText::Escape(_text) : _text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty() && !isFocused());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Image* caret = _caretImage.Get();
    if (!caret) return;
    // The caret shows for the first half of each period, counted from the last restart.
    bool blinkOn = std::fmod(Time::unscaledTime() - _caretBlinkStart, CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD * 0.5f;
    Text* label = _textComponent.Get();
    caret->SetEnabled(isFocused() && label && blinkOn);
    if (!caret->enabled()) return;
    // Measured at the label's own size in canvas units, like its preferred width.
    FontStyle style = label->bold() ? FontStyle::Bold : FontStyle::Normal;
    FontLibrary& fonts = FontLibrary::Instance();
    float prefix = float(fonts.MeasureWidth(_text.substr(0, ByteOffset(_text, _caret)), style, label->fontSize()));
    float total = float(fonts.MeasureWidth(_text, style, label->fontSize()));
    RectTransform& labelRect = label->transform();
    Rect r = labelRect.rect();
    // The remainder gives the column of the alignment: 0 for left, 0.5 for centre, 1 for right.
    float align = float(int(label->alignment()) % 3) * 0.5f;
    // Finds where the aligned text starts, then adds the width before the caret. In a centred
    // label 200 wide, text of 80 starts 60 from the left edge, and a prefix of 30 puts the caret
    // at 90.
    float x = r.xMin() + (r.width - total) * align + prefix;
    float height = float(fonts.Metrics(style, label->fontSize()).height);
    // Goes through world space because the caret is a child of the field, while x is in the
    // label's local space.
    Vec3 world = labelRect.TransformPoint(Vec3(x, r.center().y));
    RectTransform& caretRect = caret->transform();
    caretRect.SetAnchorMin({0.5f, 0.5f});
    caretRect.SetAnchorMax({0.5f, 0.5f});
    caretRect.SetSizeDelta({CARET_WIDTH, height});
    caretRect.SetPosition(world);
    caret->SetColor(_caretColor);
}

}  // namespace Engine
