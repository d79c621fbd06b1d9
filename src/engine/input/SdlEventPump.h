#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <map>

namespace Engine {

class EventSystem;

// Reads the SDL event queue once a frame and turns it into input events in canvas units.
// Needs SDL's video subsystem (the renderer starts it).
class SdlEventPump {
public:
    SdlEventPump();

    // Queues this frame's events on Input and keeps the event system's pixel scale in step with the window.
    void Poll(EventSystem& events);
    // Text input (and the platform's on-screen keyboard) is on while a text field has the focus.
    void SetTextInput(bool enabled);

    // The window was closed.
    Event<> quitRequested;
    // The window's size changed, in pixels.
    Event<int, int> resized;

private:
    int FingerIndex(int64_t fingerId, bool pressed);

    std::map<int64_t, int> _fingers;
    bool _textInput = false;
};

}
