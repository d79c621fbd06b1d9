#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/KeyCode.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Engine {

class Application;

// Feeds pretend input into the same queue the platform fills, so tests and the autoplayer go through
// exactly the code a real mouse, finger or keyboard does. Points are canvas units (y up). Single
// events take effect in the next input phase; the helpers spread gestures over frames, either by
// stepping an application (tests) or as routines awaited from a component (the autoplayer).
class InputSimulator {
public:
    // The pointer the gestures use: -1 is the left mouse button, 0 and up are fingers.
    explicit InputSimulator(int pointerId = -1) : _pointerId(pointerId) {}

    void Press(Vec2 point) { Press(point, _pointerId); }
    void Move(Vec2 point) { Move(point, _pointerId); }
    void Release() { Release(_last, _pointerId); }
    void Release(Vec2 point) { Release(point, _pointerId); }
    void Press(Vec2 point, int pointerId);
    void Move(Vec2 point, int pointerId);
    void Release(Vec2 point, int pointerId);
    void Cancel(int pointerId);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down and up in the same frame: GetKeyDown and GetKeyUp both answer true in it.
    void KeyPress(KeyCode key);
    void Type(const std::string& utf8);
    void SetWindowFocus(bool focused);

    // Press, one frame, release, one frame.
    void Click(Application& app, Vec2 point);
    // Press at `from`, `frames` evenly spaced moves ending at `to` (one frame each), release, one frame.
    void Drag(Application& app, Vec2 from, Vec2 to, int frames);

    Routine ClickRoutine(Vec2 point);
    Routine DragRoutine(Vec2 from, Vec2 to, int frames);

private:
    int _pointerId;
    Vec2 _last;
};

}
