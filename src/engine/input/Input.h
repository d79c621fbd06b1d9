#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // canvas units
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Polling view of the input of the current frame. It reads the very events the event system gets,
// whether they came from the platform or from the InputSimulator. The primary finger also acts as
// mouse button 0, so pointer code works alike with mouse and touch.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Canvas units of the root canvas, y up: where the mouse or the primary finger last was.
    static Vec2 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    // Off: only the first finger on the screen counts until it is lifted; the others are ignored.
    static bool multiTouchEnabled();
    // This function completely overwrites the previous switch.
    static void SetMultiTouchEnabled(bool enabled);
    // True while a text field has the keyboard focus: the platform's on-screen keyboard, or the app's
    // own where the platform has none, is up then.
    static bool onScreenKeyboardVisible();
    // The platform shows an on-screen keyboard of its own while text is entered (phones, tablets).
    static bool platformKeyboard();
    // This function completely overwrites the previous value; the platform's event pump sets it.
    static void SetPlatformKeyboard(bool available);
    static bool hasFocus();
    // Raised with false when the window loses the input focus (drags have been ended by then) and
    // with true when it comes back.
    static Event<bool>& focusChanged();

    // Queues an event for the next input phase; the platform pump and the simulator call it.
    static void Queue(InputEvent event);
    static std::vector<InputEvent> TakeQueued();

    // Starts a frame: clears what was pressed or released in the previous one, drops ended touches.
    static void BeginFrame();
    // Takes one event into the polling state. Returns false for events of fingers that multi-touch off
    // ignores: they reach nobody. Losing the focus releases every held button, finger and key.
    static bool Apply(const InputEvent& event);
    // Forgets all state and queued events (a new application, a test).
    static void Reset();
};

}
