/*
 * Builds a row-based keyboard from a template and slides it in or out as text focus changes.
 * Update compares what is wanted with _open and starts a slide only on a difference. A key's click
 * goes to Press, which puts text or key events on Input's queue instead of editing the field
 * directly, so they reach the field through the same dispatch as hardware keys. Build can run
 * again after a layout change, since it first destroys the keys it made before.
 */
#include "engine/input/OnScreenKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputFocus.h"

#include <algorithm>

namespace Engine {

namespace {

OnScreenKeyboard::Key Letter(const char* upper, const char* lower) {
    return {upper, lower, OnScreenKeyboard::Action::Letter, 1.0f};
}

// Takes one byte per key, so both strings must be plain ASCII and equally long. The umlauts take
// two bytes in UTF-8 and are therefore added singly through Letter.
std::vector<OnScreenKeyboard::Key> Letters(std::string_view upper, std::string_view lower) {
    std::vector<OnScreenKeyboard::Key> keys;
    for (std::size_t i = 0; i < upper.size(); ++i)
        keys.push_back({std::string(1, upper[i]), std::string(1, lower[i]), OnScreenKeyboard::Action::Letter, 1.0f});
    return keys;
}

// A capital at the start of the field or after a blank.
bool StartsAWord(std::string_view before) { return before.empty() || before.back() == ' '; }

}

OnScreenKeyboard::Layout OnScreenKeyboard::GermanLayout() {
    // In letter widths the rows measure 11, 11, 10.5 and 8.5; Build scales to the widest and
    // centres the others.
    Layout rows;
    rows.push_back(Letters("QWERTZUIOP", "qwertzuiop"));
    rows[0].push_back(Letter("Ü", "ü"));
    rows.push_back(Letters("ASDFGHJKL", "asdfghjkl"));
    rows[1].push_back(Letter("Ö", "ö"));
    rows[1].push_back(Letter("Ä", "ä"));
    rows.push_back(Letters("YXCVBNM", "yxcvbnm"));
    // The same text in both places, so this key types ß at the start of a word too.
    rows[2].push_back({"ß", "ß", Action::Letter, 1.0f});
    rows[2].push_back({"Löschen", "", Action::Backspace, 2.5f});
    rows.push_back({{"", " ", Action::Space, 6.0f}, {"Fertig", "", Action::Done, 2.5f}});
    return rows;
}

void OnScreenKeyboard::Awake() {
    TextInputFocus::SetKeyboard(&gameObject());
    // The panel is filled while it is still active, then hidden and parked one keyboard height
    // below its open position.
    if (!_built) Build();
    if (RectTransform* panel = Panel()) {
        panel->gameObject().SetActive(false);
        panel->SetAnchoredPosition({0.0f, -transform().rect().height});
    }
}

void OnScreenKeyboard::OnDestroy() { TextInputFocus::SetKeyboard(nullptr); }

RectTransform* OnScreenKeyboard::Panel() const {
    return transform().childCount() > 0 ? &transform().GetChild(0) : nullptr;
}

void OnScreenKeyboard::Build() {
    RectTransform* panel = Panel();
    if (!panel || !keyTemplate) return;
    // Set only once a panel and a template exist, so an earlier call without them leaves the work
    // to Awake.
    _built = true;
    for (BuiltKey& built : _keys)
        if (GameObject* object = built.object.Get()) Object::DestroyImmediate(object);
    _keys.clear();

    const Rect area = panel->rect();
    float widest = 0.0f;
    for (const auto& row : layout) {
        float units = 0.0f;
        for (const Key& key : row) units += key.width;
        widest = std::max(widest, units);
    }
    if (widest <= 0.0f || layout.empty()) return;
    // Taking off one gap first leaves a full gap at the outer edges as well. A panel 1112 wide
    // with a gap of 12 and 11 units gives 1100 / 11 = 100 per unit, so a letter key is 88 wide and
    // the widest row starts 6 + 6 = 12 from the edge.
    const float unit = (area.width - keyGap) / widest;
    const float rowHeight = (area.height - keyGap) / static_cast<float>(layout.size());
    for (std::size_t r = 0; r < layout.size(); ++r) {
        float units = 0.0f;
        for (const Key& key : layout[r]) units += key.width;
        float x = area.center().x - units * unit / 2.0f;
        const float y = area.yMax() - keyGap / 2.0f - rowHeight * (static_cast<float>(r) + 0.5f);
        for (const Key& key : layout[r]) {
            GameObject* object = keyTemplate->Instantiate(*panel);
            if (!object) continue;
            object->SetName("Key_" + (key.label.empty() ? std::string("Space") : key.label));
            object->SetActive(true);
            RectTransform& rect = object->transform();
            // Both anchors sit on the panel's centre, so the size delta below is the key's whole
            // size and does not depend on the panel's.
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            rect.SetSizeDelta({key.width * unit - keyGap, rowHeight - keyGap});
            rect.SetLocalPosition({x + key.width * unit / 2.0f, y, 0.0f});
            x += key.width * unit;
            if (Text* label = object->GetComponentInChildren<Text>(true)) label->SetText(key.label);
            Button* button = object->GetComponent<Button>();
            if (!button) button = object->AddComponent<Button>();
            // The click handler keeps an index, not a reference, because _keys may move its
            // elements as it grows. It is taken just before the push_back that fills that slot.
            const std::size_t index = _keys.size();
            button->onClick.Add(this, [this, index] { Press(_keys[index].key); });
            _keys.push_back({key, Ref<GameObject>(object)});
        }
    }
}

// Gives the first match, or null. The space key has an empty label and is found by that.
GameObject* OnScreenKeyboard::KeyLabelled(std::string_view label) const {
    for (const BuiltKey& built : _keys)
        if (built.key.label == label) return built.object.Get();
    return nullptr;
}

void OnScreenKeyboard::Update() {
    const bool wanted = TextInputFocus::HasFocus() && !Input::platformKeyboard();
    if (wanted != _open) Slide(wanted);
}

void OnScreenKeyboard::Slide(bool open) {
    RectTransform* panel = Panel();
    _open = open;
    if (!panel) return;
    // A slide still running the other way must stop first, or two tweens would move the panel at
    // once.
    _slide.Kill();
    if (open) panel->gameObject().SetActive(true);
    // Held as a Ref because the panel may be destroyed before the slide ends. When closing, the
    // panel stays active until then so that the movement can be seen.
    const Ref<GameObject> panelObject(panel->gameObject());
    _slide = Tweens::MoveAnchored(*panel, {0.0f, open ? 0.0f : -transform().rect().height}, slideSeconds)
                 .SetUnscaled()
                 .OnComplete([panelObject, open] {
                     if (GameObject* p = panelObject.Get(); p && !open) p->SetActive(false);
                 });
}

void OnScreenKeyboard::Press(const Key& key) {
    ITextInputReceiver* field = TextInputFocus::Current();
    if (!field) return;
    switch (key.action) {
        case Action::Letter:
            // The case is chosen from the text before the caret at the moment of the press: after
            // "Guten " the M key types "M", after "Gute" it types "m".
            Input::Queue(TextInput{StartsAWord(field->TextBeforeCaret()) ? key.label : key.lower});
            break;
        case Action::Space:
            Input::Queue(TextInput{" "});
            break;
        case Action::Backspace:
            // The release follows at once, so the key does not stay held in the polling state.
            Input::Queue(KeyInput{KeyCode::Backspace, true});
            Input::Queue(KeyInput{KeyCode::Backspace, false});
            break;
        case Action::Done:
            // InputSystem turns Return into Submit for the focused field.
            Input::Queue(KeyInput{KeyCode::Return, true});
            Input::Queue(KeyInput{KeyCode::Return, false});
            break;
    }
}

}
