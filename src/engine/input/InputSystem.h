#pragma once

#include "engine/core/SystemHandle.h"
#include "engine/input/EventSystem.h"

#include <memory>

namespace Engine {

class Application;
class SdlEventPump;

// Runs input in the application's input phase: starts the polling frame, reads the platform's events
// (when a pump is set), then hands every queued event, the simulator's too, to the polling state, the
// event system and the focused text field, in the order they happened.
class InputSystem {
public:
    explicit InputSystem(Application& app);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    EventSystem& eventSystem() { return _events; }
    // Reads SDL's events from now on; the windowed and headless program sets one, tests do not.
    void SetPump(std::unique_ptr<SdlEventPump> pump);
    SdlEventPump* pump() const { return _pump.get(); }

    // One input phase; the application calls it every frame.
    void Frame();

private:
    void Dispatch(const InputEvent& event);

    SystemHandle _frame;
    EventSystem _events;
    std::unique_ptr<SdlEventPump> _pump;
};

}
