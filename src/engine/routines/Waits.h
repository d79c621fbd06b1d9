#pragma once

#include <functional>
#include <utility>

namespace Engine {

// What a Routine can co_await (besides another Routine):
//   co_await WaitSeconds(t)       t seconds of game time (stops while timeScale is 0)
//   co_await WaitRealSeconds(t)   t seconds of unscaled time
//   co_await NextFrame()          the next frame's routine step
//   co_await EndOfFrame()         the end of this frame, after rendering
//   co_await WaitUntil(pred)      the first later frame in which pred() is true
//   co_await WaitWhile(pred)      the first later frame in which pred() is false
// Timed waits return the overshoot in seconds. A timed wait started right after another one ended
// (in the same resumption) counts from the previous wait's end, so chains of waits do not drift.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

}  // namespace Engine
