#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>

namespace Engine {

// Which clock advances a tween: game time (stops at time scale 0) or real time (keeps running while paused).
enum class TimeMode { Scaled, Unscaled };
enum class LoopType { Restart, Yoyo };

namespace detail {

// The timeline of one tween or sequence: delay, loops, callbacks and the playhead. Subclasses say how a
// point of one loop looks (Evaluate). Owned by shared_ptr: by the manager while running, by a parent
// sequence when nested, and by any handle the game keeps.
class TweenCore {
public:
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    virtual ~TweenCore() = default;

    Easing easing;
    float delay = 0.0f;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Length of one loop, without the delay.
    virtual double LoopDuration() const = 0;
    // Delay plus every loop; FOREVER for endless loops.
    double TotalDuration() const;

    // Moves the playhead to `position` (time since creation, delay included) and renders it. Passing the
    // end of a loop finishes that loop first, so nothing between the old and the new position is skipped.
    void Goto(double position, bool callbacks);
    // Returns to the start of the timeline without callbacks (a parent sequence restarting its loop).
    void Rewind();

    // Ends the tween where it stands; OnKill is its only callback.
    void Kill();
    // Jumps to the end (the end of the current loop for endless ones), running every callback on the way.
    void Complete();
    // Ends the tween without any callback: its target is gone, and with it whoever would be called.
    void Drop();

    bool IsAlive() const { return !_killed; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _completed; }
    double Position() const { return _position; }

    // A tween inside a sequence is driven by the sequence, not by the manager.
    bool nested = false;
    // The object the tween writes to; the tween dies with it. Null for free tweens.
    ObjectHandle target;
    bool TargetAlive() const;
    // Drops (no callbacks) the tweens nested in this one that are bound to `object`.
    virtual void DropNested(ObjectHandle) {}
    // Lets go of the callbacks of an ended tween, and of what they captured (a handle to the tween
    // itself, say). Only while none of them runs.
    virtual void ReleaseCallbacks();

protected:
    // First start, after the delay: value tweens read their start value here.
    virtual void Begin() {}
    // Renders time `loopTime` within one loop (0 .. LoopDuration); `forward` is the playhead's direction.
    virtual void Evaluate(double loopTime, bool forward, bool callbacks) = 0;
    // Puts what was rendered back to the start of a loop.
    virtual void RenderStart() { Evaluate(0.0, false, false); }
    // The tween has ended for good (killed, completed or dropped).
    virtual void Ended() {}

private:
    // After any callback: the callback may have killed the tween or destroyed its target.
    bool Halted();
    void LoopAt(double position, int& loop, double& loopTime) const;
    bool Mirrored(int loop) const;
    double Mapped(int loop, double loopTime) const;

    double _position = 0.0;
    int _loop = 0;  // the pass the playhead stands in
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _completing = false;
};

}
}
