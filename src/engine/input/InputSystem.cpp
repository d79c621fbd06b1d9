/*
 * Drives one input phase per frame: Frame clears the old edges, lets the pump fill Input's queue,
 * and passes each event to Dispatch. Dispatch offers it to the focused text field first, then to
 * the polling state, and last to the event system, which sees only pointers that Input accepted.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/ui/TextInputFocus.h"

#include <optional>

namespace Engine {

namespace {

constexpr const char* SYSTEM_KEY = "input";

std::optional<TextInputKey> EditingKey(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace:
            return TextInputKey::Backspace;
        case KeyCode::Delete:
            return TextInputKey::Delete;
        case KeyCode::LeftArrow:
            return TextInputKey::Left;
        case KeyCode::RightArrow:
            return TextInputKey::Right;
        case KeyCode::Home:
            return TextInputKey::Home;
        case KeyCode::End:
            return TextInputKey::End;
        case KeyCode::Return:
            return TextInputKey::Submit;
        case KeyCode::Escape:
            return TextInputKey::Cancel;
        default:
            return std::nullopt;
    }
}

}

InputSystem::InputSystem(Application& app) {
    Input::Reset();
    // Before everything else in the input phase, so audio and downloads see this frame's input.
    _frame = app.AddSystem(
        FramePhase::Input, SYSTEM_KEY, [this] { Frame(); }, -100);
}

// Defined here because the unique_ptr needs the complete SdlEventPump, which the header only
// declares.
InputSystem::~InputSystem() = default;

void InputSystem::SetPump(std::unique_ptr<SdlEventPump> pump) { _pump = std::move(pump); }

void InputSystem::Frame() {
    Input::BeginFrame();
    if (_pump) _pump->Poll(_events);
    // Events queued before this phase come ahead of those just polled.
    for (const InputEvent& event : Input::TakeQueued()) Dispatch(event);
    if (Input::hasFocus()) _events.RefreshHover();
    // Comes after the dispatch, so a field that gained or lost focus through these events switches
    // text input in the same frame.
    if (_pump) _pump->SetTextInput(TextInputFocus::HasFocus());
}

void InputSystem::Dispatch(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
        std::optional<TextInputKey> editing = EditingKey(key->key);
        if (ITextInputReceiver* field = TextInputFocus::Current(); field && editing) {
            // Runs for repeated downs as well, so holding Backspace keeps deleting, although
            // GetKeyDown reports only the first.
            field->OnTextInputKey(*editing);
            // While a field is edited, Escape only ends the editing; it is not the back key.
            if (key->key == KeyCode::Escape) return;
        }
    }
    if (const auto* text = std::get_if<TextInput>(&event)) {
        if (ITextInputReceiver* field = TextInputFocus::Current()) field->OnTextInput(text->utf8);
    }

    // Read before Apply overwrites it, so a repeated focus event raises no second notification.
    const bool hadFocus = Input::hasFocus();
    if (!Input::Apply(event)) return;
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        _events.Process(*pointer);
    } else if (std::holds_alternative<FocusInput>(event) && hadFocus != Input::hasFocus()) {
        if (!Input::hasFocus()) _events.CancelAll();
        Input::focusChanged().Invoke(Input::hasFocus());
    }
}

}
