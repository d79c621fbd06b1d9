/*
 * Keeps the input state of the current frame in one static InputState and answers the polling
 * calls from it. Events wait in its queue until TakeQueued hands them out; Apply then folds them
 * one by one into buttons, touches, keys and text. BeginFrame has to run before the first Apply of
 * a frame, because it wipes the one-frame edges that Apply sets. Finger events also drive mouse
 * button 0 through the primary finger, so both kinds of pointer share the same button state.
 */
#include "engine/input/Input.h"

#include "engine/ui/TextInputFocus.h"

#include <algorithm>
#include <array>
#include <set>

namespace Engine {

namespace {

// `held` lasts from press to release, while `down` and `up` are edges that stay set until the next
// BeginFrame. A press and release within one frame leaves both edges true and `held` false.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::array<ButtonState, 3> mouse;
    Vec2 mousePosition;
    std::vector<Touch> touches;
    // The finger that stands in for mouse button 0, or -1 for none.
    int primaryFinger = -1;
    // Fingers refused at their Down; their later events are dropped until Up or Cancel.
    std::set<int> ignoredFingers;
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    std::string text;
    bool multiTouch = true;
    bool focused = true;
    bool platformKeyboard = false;
    std::vector<InputEvent> queue;
};

InputState& State() {
    static InputState state;
    return state;
}

ButtonState* MouseButton(int button) {
    if (button < 0 || button >= 3) return nullptr;
    return &State().mouse[static_cast<size_t>(button)];
}

void Press(ButtonState& button) {
    if (!button.held) button.down = true;
    button.held = true;
}

void Release(ButtonState& button) {
    if (button.held) button.up = true;
    button.held = false;
}

// Skips touches that have ended, since they stay listed until the next BeginFrame. The same finger
// id can land again in that frame and then gets an entry of its own. The pointer is good only
// until the touch list next changes.
Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return found == touches.end() ? nullptr : &*found;
}

bool HasActiveTouch() {
    return std::any_of(State().touches.begin(), State().touches.end(),
                       [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}

void ApplyMouse(const PointerInput& pointer) {
    InputState& state = State();
    state.mousePosition = pointer.position;
    // Pointer ids -1, -2 and -3 become buttons 0, 1 and 2: for -3, 3 - 1 = 2.
    ButtonState* button = MouseButton(-pointer.pointerId - 1);
    if (!button) return;
    if (pointer.action == PointerAction::Down) Press(*button);
    if (pointer.action == PointerAction::Up || pointer.action == PointerAction::Cancel) Release(*button);
}

bool ApplyFinger(const PointerInput& pointer) {
    InputState& state = State();
    const int id = pointer.pointerId;
    if (pointer.action == PointerAction::Down) {
        // With multi-touch off, a second finger is refused at its Down and remembered, so it stays
        // ignored until it lifts, even if the first one has gone by then.
        if (FindTouch(id) || (!state.multiTouch && HasActiveTouch())) {
            state.ignoredFingers.insert(id);
            return false;
        }
        state.touches.push_back({id, pointer.position, {}, TouchPhase::Began});
        // When the primary finger lifts, fingers still down do not take over; the role goes to the
        // next one that lands.
        if (state.primaryFinger < 0) {
            state.primaryFinger = id;
            state.mousePosition = pointer.position;
            Press(state.mouse[0]);
        }
        return true;
    }
    if (state.ignoredFingers.count(id)) {
        if (pointer.action != PointerAction::Move) state.ignoredFingers.erase(id);
        return false;
    }
    Touch* touch = FindTouch(id);
    if (!touch) return false;
    // Adds up, since several moves can arrive in one frame: x from 10 to 13 and then to 17 gives 3
    // + 4 = 7.
    touch->deltaPosition += pointer.position - touch->position;
    touch->position = pointer.position;
    if (pointer.action == PointerAction::Move) {
        // Began outlasts moves in the same frame, or a poller would miss the start of the touch.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = pointer.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    if (id == state.primaryFinger) {
        state.mousePosition = pointer.position;
        if (pointer.action != PointerAction::Move) {
            Release(state.mouse[0]);
            state.primaryFinger = -1;
        }
    }
    return true;
}

void LoseFocus() {
    InputState& state = State();
    // Covers the primary finger's button 0 too, so clearing primaryFinger below leaves nothing
    // pressed.
    for (ButtonState& button : state.mouse) Release(button);
    for (Touch& touch : state.touches) {
        if (touch.phase != TouchPhase::Ended) touch.phase = TouchPhase::Canceled;
    }
    state.primaryFinger = -1;
    state.ignoredFingers.clear();
    // Has to come before keysHeld is cleared, so that held keys still report GetKeyUp.
    state.keysUp.insert(state.keysHeld.begin(), state.keysHeld.end());
    state.keysHeld.clear();
}

}

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* state = MouseButton(button);
    return state && state->down;
}

bool Input::GetMouseButton(int button) {
    const ButtonState* state = MouseButton(button);
    return state && state->held;
}

bool Input::GetMouseButtonUp(int button) {
    const ButtonState* state = MouseButton(button);
    return state && state->up;
}

Vec2 Input::mousePosition() { return State().mousePosition; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) { return State().keysDown.count(key) > 0; }

bool Input::GetKey(KeyCode key) { return State().keysHeld.count(key) > 0; }

bool Input::GetKeyUp(KeyCode key) { return State().keysUp.count(key) > 0; }

const std::string& Input::inputString() { return State().text; }

bool Input::multiTouchEnabled() { return State().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::onScreenKeyboardVisible() { return TextInputFocus::HasFocus(); }

bool Input::platformKeyboard() { return State().platformKeyboard; }

void Input::SetPlatformKeyboard(bool available) { State().platformKeyboard = available; }

bool Input::hasFocus() { return State().focused; }

Event<bool>& Input::focusChanged() {
    // Kept outside InputState, so Reset leaves the subscribers in place.
    static Event<bool> changed;
    return changed;
}

void Input::Queue(InputEvent event) { State().queue.push_back(std::move(event)); }

// Leaves an empty queue behind, so events queued while these are being handled wait for the next
// call.
std::vector<InputEvent> Input::TakeQueued() { return std::exchange(State().queue, {}); }

void Input::BeginFrame() {
    InputState& state = State();
    for (ButtonState& button : state.mouse) button.down = button.up = false;
    state.keysDown.clear();
    state.keysUp.clear();
    state.text.clear();
    std::erase_if(state.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool Input::Apply(const InputEvent& event) {
    InputState& state = State();
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->pointerId >= 0) return ApplyFinger(*pointer);
        ApplyMouse(*pointer);
    } else if (const auto* key = std::get_if<KeyInput>(&event)) {
        if (key->down) {
            // A held key can send further downs through key repeat; only the first one counts for
            // GetKeyDown.
            if (!state.keysHeld.count(key->key)) state.keysDown.insert(key->key);
            state.keysHeld.insert(key->key);
        } else if (state.keysHeld.erase(key->key)) {
            // Reached only if the key was held, so a release whose down never got here raises no
            // GetKeyUp.
            state.keysUp.insert(key->key);
        }
    } else if (const auto* text = std::get_if<TextInput>(&event)) {
        state.text += text->utf8;
    } else if (const auto* focus = std::get_if<FocusInput>(&event)) {
        if (!focus->focused && state.focused) LoseFocus();
        state.focused = focus->focused;
    }
    return true;
}

void Input::Reset() { State() = InputState(); }

}
