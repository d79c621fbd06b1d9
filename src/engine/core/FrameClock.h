#pragma once

#include <chrono>

namespace Engine {

// The time Run() measures frames with and the way it waits for the next one.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FrameClock() = default;
    virtual TimePoint Now() = 0;
    // Returns at `deadline` at the latest; earlier when something (input) should be handled at once.
    virtual void WaitUntil(TimePoint deadline) = 0;

    // The steady clock, sleeping until the deadline.
    static FrameClock& System();
};

}  // namespace Engine
