/*
 * Turns a position on a timeline into a rendered point of one pass, plus the callbacks that go
 * with it. Goto does the work: it clamps the position, waits out the delay, begins the tween once,
 * lets LoopAt and Mapped find the pass and the time within it, and hands that time to the
 * subclass's Evaluate. Callbacks may end the tween or destroy its target, so Halted is asked again
 * before work goes on. Reaching the end in Goto only sets _completed; ending the tween is left to
 * Kill, Drop or Complete.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

namespace {

// Frame times are sums of floats: a boundary missed by less than this counts as reached, so that a tween
// of 1 s at 1/60 s frames ends on frame 60 and not 61.
constexpr double EPSILON = 1e-6;

}

bool TweenCore::TargetAlive() const { return target.IsNull() || ObjectRegistry::IsAlive(target); }

// Asking also acts: a dead target drops the tween here, so none of its callbacks run afterwards.
bool TweenCore::Halted() {
    if (!_killed && !TargetAlive()) Drop();
    return _killed;
}

double TweenCore::TotalDuration() const {
    if (loops < 0) return FOREVER;
    // The delay counts once, not per pass, and 0 loops play as 1. Delay 0.5, duration 2 and 3
    // loops give 6.5.
    return delay + LoopDuration() * std::max(loops, 1);
}

void TweenCore::LoopAt(double position, int& loop, double& loopTime) const {
    const double duration = LoopDuration();
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    const double local = std::max(position - delay, 0.0);
    if (duration <= 0.0) {
        loop = loops < 0 ? 0 : lastLoop;
        loopTime = 0.0;
        return;
    }
    if (lastLoop == 0) {
        loop = 0;
        loopTime = local + EPSILON >= duration ? duration : local;
        return;
    }
    const double count = std::floor((local + EPSILON) / duration);
    // With duration 1 and 3 loops, 2.25 after the delay is pass 2 at 0.25, while 3.0 counts 3 and
    // is held at the end of pass 2.
    if (count > lastLoop) {
        loop = lastLoop;
        loopTime = duration;
        return;
    }
    loop = static_cast<int>(count);
    loopTime = std::clamp(local - count * duration, 0.0, duration);
}

bool TweenCore::Mirrored(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

double TweenCore::Mapped(int loop, double loopTime) const {
    return Mirrored(loop) ? LoopDuration() - loopTime : loopTime;
}

void TweenCore::Goto(double position, bool callbacks) {
    if (Halted()) return;
    const double total = TotalDuration();
    position = std::clamp(position, 0.0, total);
    if (total - position < EPSILON) position = total;
    const bool forward = position >= _position;
    _position = position;
    if (position + EPSILON < delay) {
        if (_started && !forward) RenderStart();
        _loop = 0;
        _completed = false;
        return;
    }
    if (!_started) {
        // Stays set through Rewind, so a replay keeps the start value that Begin read.
        _started = true;
        Begin();
        if (callbacks && onStart) onStart();
        if (Halted()) return;
    }

    const int previousLoop = _loop;
    double loopTime = 0.0;
    LoopAt(position, _loop, loopTime);
    const int loop = _loop;
    if (LoopDuration() <= 0.0) {
        Evaluate(0.0, true, callbacks);
    } else {
        // From 0.9 to 2.2 with duration 1, passes 0 and 1 are rendered at their ends before pass 2
        // at 0.2. Moving backwards goes straight to the new point.
        for (int finished = previousLoop; forward && finished < loop; ++finished) {
            Evaluate(Mapped(finished, LoopDuration()), !Mirrored(finished), callbacks);
            if (Halted()) return;
            if (loopType == LoopType::Restart) RenderStart();
        }
        Evaluate(Mapped(loop, loopTime), forward != Mirrored(loop), callbacks);
    }
    if (Halted()) return;
    if (callbacks && onUpdate) onUpdate();
    if (Halted()) return;
    const bool reachedEnd = position >= total;
    if (reachedEnd && !_completed) {
        // Set before the callback, so that a Goto to the end from inside it does not complete the
        // tween twice.
        _completed = true;
        if (callbacks && onComplete) onComplete();
    } else if (!reachedEnd) {
        _completed = false;
    }
}

void TweenCore::Rewind() {
    if (Halted()) return;
    if (_started) RenderStart();
    _position = 0.0;
    _loop = 0;
    _completed = false;
}

void TweenCore::Kill() {
    if (_killed) return;
    _killed = true;
    Ended();
    if (onKill) onKill();
}

void TweenCore::Drop() {
    if (_killed) return;
    _killed = true;
    Ended();
}

void TweenCore::ReleaseCallbacks() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void TweenCore::Complete() {
    // A callback on the way to the end may ask again; the jump under way already does it.
    if (_completing || Halted()) return;
    _completing = true;
    if (loops >= 0) {
        if (!_completed) Goto(TotalDuration(), true);
    } else {
        // Up to just before the end of the current pass, then its end itself: the playhead must not
        // wrap into the next pass and run what stands at its start.
        int loop = 0;
        double loopTime = 0.0;
        LoopAt(_position, loop, loopTime);
        // Two EPSILON, because LoopAt adds one back: with duration 1 and no delay, 2.4 moves to
        // 2.999998, which is still pass 2.
        Goto(delay + LoopDuration() * (loop + 1) - 2.0 * EPSILON, true);
        if (!Halted()) Evaluate(Mapped(loop, LoopDuration()), !Mirrored(loop), true);
        if (!Halted() && onComplete) onComplete();
    }
    if (!Halted()) Kill();
}

}
