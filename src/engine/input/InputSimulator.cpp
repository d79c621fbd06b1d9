/*
 * Turns pretend gestures into events on Input's queue; nothing happens until a frame takes them
 * out. Click and Drag therefore step the application after each event, and the routine versions
 * wait for the next frame at the same places. Each press, move and release also records its point
 * in _last for a later call that names none.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/routines/Waits.h"

#include <algorithm>

namespace Engine {

void InputSimulator::Press(Vec2 point, int pointerId) {
    _last = point;
    Input::Queue(PointerInput{PointerAction::Down, pointerId, point});
}

void InputSimulator::Move(Vec2 point, int pointerId) {
    _last = point;
    Input::Queue(PointerInput{PointerAction::Move, pointerId, point});
}

void InputSimulator::Release(Vec2 point, int pointerId) {
    _last = point;
    Input::Queue(PointerInput{PointerAction::Up, pointerId, point});
}

// Reuses the last point queued, whichever pointer that was for.
void InputSimulator::Cancel(int pointerId) { Input::Queue(PointerInput{PointerAction::Cancel, pointerId, _last}); }

void InputSimulator::KeyDown(KeyCode key) { Input::Queue(KeyInput{key, true}); }

void InputSimulator::KeyUp(KeyCode key) { Input::Queue(KeyInput{key, false}); }

void InputSimulator::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputSimulator::Type(const std::string& utf8) { Input::Queue(TextInput{utf8}); }

void InputSimulator::SetWindowFocus(bool focused) { Input::Queue(FocusInput{focused}); }

void InputSimulator::Click(Application& app, Vec2 point) {
    Press(point);
    app.Step();
    Release(point);
    app.Step();
}

void InputSimulator::Drag(Application& app, Vec2 from, Vec2 to, int frames) {
    Press(from);
    app.Step();
    // Zero or negative counts become one move, which also keeps the division below valid. With 4
    // frames the moves lie at 0.25, 0.5, 0.75 and 1 of the way, and press and release bring the
    // total to 6 steps.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        Move(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        app.Step();
    }
    Release(to);
    app.Step();
}

// The coroutine uses this simulator across frames, so the simulator must outlive it.
Routine InputSimulator::ClickRoutine(Vec2 point) {
    Press(point);
    co_await NextFrame();
    Release(point);
    co_await NextFrame();
}

Routine InputSimulator::DragRoutine(Vec2 from, Vec2 to, int frames) {
    Press(from);
    co_await NextFrame();
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        Move(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        co_await NextFrame();
    }
    Release(to);
    co_await NextFrame();
}

}
