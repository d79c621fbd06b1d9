#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routines/Waits.h"

namespace Engine {

namespace detail {
struct RoutineTask;
enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, While };
// True when the wait is already over (a chained wait catching up); otherwise the task is set to wait.
bool PrepareTimedWait(RoutineTask& task, bool realTime, double seconds);
void PrepareWait(RoutineTask& task, WaitKind kind, std::function<bool()> predicate);
float TakeOvershoot(RoutineTask& task);
void SetCurrentFrame(RoutineTask& task, std::coroutine_handle<> frame);
void MarkFinished(RoutineTask& task);
void MarkFailed(RoutineTask& task, std::exception_ptr error);
bool HasFailed(const RoutineTask& task);
}  // namespace detail

// A resumable routine: a function returning Routine that uses co_await (see Waits.h) or awaits another
// Routine (which runs at once, up to its own waits, and is part of the caller). Start one with
// Component::StartRoutine; it belongs to that component and stops when the component's object is
// deactivated or destroyed. Stopping destroys the coroutine frame, so locals' destructors run.
// Prefer member functions: a capturing lambda's captures die before the routine resumes.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    template <class Wait>
    struct WaitAwaiter;

    struct TimedAwaiter {
        promise_type* promise;
        bool realTime;
        double seconds;
        bool await_ready() { return detail::PrepareTimedWait(*promise->task, realTime, seconds); }
        void await_suspend(Handle h) { detail::SetCurrentFrame(*promise->task, h); }
        float await_resume() { return detail::TakeOvershoot(*promise->task); }
    };

    struct FrameAwaiter {
        promise_type* promise;
        detail::WaitKind kind;
        std::function<bool()> predicate;
        bool await_ready() { return false; }
        void await_suspend(Handle h) {
            detail::PrepareWait(*promise->task, kind, std::move(predicate));
            detail::SetCurrentFrame(*promise->task, h);
        }
        void await_resume() {}
    };

    struct ChildAwaiter;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { detail::MarkFailed(*task, std::current_exception()); }

        TimedAwaiter await_transform(WaitSeconds w) { return {this, false, w.seconds}; }
        TimedAwaiter await_transform(WaitRealSeconds w) { return {this, true, w.seconds}; }
        FrameAwaiter await_transform(NextFrame) { return {this, detail::WaitKind::NextFrame, {}}; }
        FrameAwaiter await_transform(EndOfFrame) { return {this, detail::WaitKind::EndOfFrame, {}}; }
        FrameAwaiter await_transform(WaitUntil w) { return {this, detail::WaitKind::Until, std::move(w.predicate)}; }
        FrameAwaiter await_transform(WaitWhile w) { return {this, detail::WaitKind::While, std::move(w.predicate)}; }
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool valid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() { return !child._handle; }
    std::coroutine_handle<> await_suspend(Handle parent) {
        promise_type& p = child._handle.promise();
        p.task = parent.promise().task;
        p.continuation = parent;
        detail::SetCurrentFrame(*p.task, child._handle);
        return child._handle;
    }
    void await_resume() {}
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) { return {std::move(child)}; }

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && !detail::HasFailed(*p.task)) {
        detail::SetCurrentFrame(*p.task, p.continuation);
        return p.continuation;
    }
    if (!p.continuation) detail::MarkFinished(*p.task);
    return std::noop_coroutine();
}

}  // namespace Engine
