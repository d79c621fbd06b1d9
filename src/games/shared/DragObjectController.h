#pragma once

namespace Quillet::Games::Shared {

class DragObject;

// What a floating object asks of the game that owns it. Each game implements it on its own controller, so
// the drag objects never depend on one particular game.
class DragObjectController {
public:
    // A paused game keeps its objects still: they refuse to start their physics.
    virtual bool IsGamePaused() const = 0;
    // A drag ended over the game; true when the game took the drop (it landed on a target and was judged).
    virtual bool OnDropObject(DragObject& object) = 0;

protected:
    ~DragObjectController() = default;
};

}
