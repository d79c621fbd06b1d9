#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {

class Component;

namespace detail {
struct RoutineTask {
    std::uint64_t id = 0;
    ObjectHandle owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double target = 0.0;  // clock value at which a timed wait ends
    double overshoot = 0.0;
    std::int64_t waitFrame = 0;  // frame in which the wait began
    std::function<bool()> predicate;
    // End of the last timed wait per clock and the frame it ended in, for drift-free chains.
    double chainEnd[2] = {0.0, 0.0};
    std::int64_t chainFrame[2] = {-1, -1};
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    std::exception_ptr error;
};
}  // namespace detail

// Runs the routines of one Application (Application::Current().Routines()). Main thread only.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once until its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Frame step 5: next-frame, timed and condition waits.
    void ResumeFrameWaits(std::int64_t frame);
    // Frame step 10: end-of-frame waits.
    void ResumeEndOfFrame(std::int64_t frame);

    // Whether step 10 is running (where new end-of-frame waits belong to the next frame).
    bool inEndOfFrame() const { return _inEndOfFrame; }

private:
    void Resume(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineTask>> _tasks;
    std::unordered_map<std::uint64_t, detail::RoutineTask*> _byId;
    std::uint64_t _nextId = 1;
    bool _inEndOfFrame = false;
    int _resumeDepth = 0;
};

}  // namespace Engine
