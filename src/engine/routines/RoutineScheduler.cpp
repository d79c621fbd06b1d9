/*
 * Drives coroutines from the frame loop, with one heap-allocated task per started routine. A
 * routine runs at once to its first wait; the awaiters call the detail functions to record in the
 * task what it waits for, and the two per-frame passes resume the tasks whose wait is over.
 * Stopping a suspended routine destroys its coroutine frame immediately, while a running one is
 * only marked and cleaned up when control returns to Resume. Finished tasks stay in the list until
 * Compact, so loops and callers further up the stack can still refer to them.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"

namespace Engine {

namespace detail {

// Counts from the previous wait's end when that wait ended in this frame on the same clock. If a
// wait due at 1.00 is resumed at 1.03, a following wait of 1 second targets 2.00, not 2.03. A
// following wait of 0.01 targets 1.01, is already over and reports an overshoot of 0.02.
bool PrepareTimedWait(RoutineTask& task, bool realTime, double seconds) {
    const int clock = realTime ? 1 : 0;
    const double now = realTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    const double base = task.chainFrame[clock] == frame ? task.chainEnd[clock] : now;
    // Any new wait uses up or breaks the chain, on both clocks.
    task.chainFrame[0] = task.chainFrame[1] = -1;
    const double target = base + seconds;
    // Waits of zero or less always suspend; otherwise a loop over zero-second waits would never
    // give control back.
    if (seconds > 0.0 && target <= now) {
        // A chained wait that the last frame already covered: it ends without suspending.
        task.overshoot = now - target;
        task.chainEnd[clock] = target;
        task.chainFrame[clock] = frame;
        return true;
    }
    task.wait = realTime ? WaitKind::RealSeconds : WaitKind::Seconds;
    task.target = target;
    task.waitFrame = frame;
    task.overshoot = 0.0;
    return false;
}

void PrepareWait(RoutineTask& task, WaitKind kind, std::function<bool()> predicate) {
    task.chainFrame[0] = task.chainFrame[1] = -1;
    task.wait = kind;
    task.predicate = std::move(predicate);
    task.waitFrame = Time::frameCount();
    // An end-of-frame wait begun during the end of the frame belongs to the next one.
    if (kind == WaitKind::EndOfFrame && Application::HasCurrent() && Application::Current().Routines().inEndOfFrame())
        task.waitFrame += 1;
}

float TakeOvershoot(RoutineTask& task) {
    auto overshoot = static_cast<float>(task.overshoot);
    task.overshoot = 0.0;
    return overshoot;
}

// Holds the innermost coroutine: while a routine awaits a child, this is the child's frame, and
// Resume has to continue there instead of at the root.
void SetCurrentFrame(RoutineTask& task, std::coroutine_handle<> frame) { task.current = frame; }

void MarkFinished(RoutineTask& task) { task.finished = true; }

// The exception is kept instead of passed on. The final awaiter sees it and does not continue the
// parent, so a parent cannot catch a child's exception; Resume logs it and ends the whole task.
void MarkFailed(RoutineTask& task, std::exception_ptr error) { task.error = std::move(error); }

bool HasFailed(const RoutineTask& task) { return static_cast<bool>(task.error); }

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    return Application::HasCurrent() && Application::Current().Routines().IsRunning(*this);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    // The promise and _byId keep raw pointers to the task, so it needs an address that survives
    // growth of _tasks.
    auto task = std::make_unique<detail::RoutineTask>();
    detail::RoutineTask& t = *task;
    t.id = _nextId++;
    t.owner = owner.handle();
    Routine::Handle root = routine.Release();
    root.promise().task = &t;
    t.root = root;
    t.current = root;
    _byId[t.id] = &t;
    // Registered before the first run, so that a StopAll called from the routine's own body finds
    // it.
    _tasks.push_back(std::move(task));
    RoutineHandle handle(t.id);
    Resume(t);
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    if (task.finished || task.stopRequested || !task.current) return;
    CallbackScope scope;
    task.running = true;
    // Cleared before resuming, because the next co_await stores its new wait during the call.
    task.wait = detail::WaitKind::None;
    task.predicate = nullptr;
    // Counts nested resumes, as when one routine starts another, and keeps Compact from freeing
    // tasks still in use on the stack.
    ++_resumeDepth;
    task.current.resume();
    --_resumeDepth;
    task.running = false;
    if (task.error) {
        Object* owner = ObjectRegistry::Find(task.owner);
        std::string where = owner != nullptr ? owner->name() : std::string("a destroyed object");
        try {
            std::rethrow_exception(task.error);
        } catch (const std::exception& e) {
            Log::Exception(Format("Routine of {0} stopped by an exception: {1}", where, e.what()));
        } catch (...) {
            Log::Exception(Format("Routine of {0} stopped by an exception", where));
        }
        task.finished = true;
    }
    // Carries out what was put off while the body ran: a requested stop, or the end of a routine
    // whose owner died meanwhile.
    if (task.finished || task.stopRequested || !ObjectRegistry::IsAlive(task.owner)) Finish(task);
}

// Must not run while the coroutine is executing, since only a suspended one may be destroyed.
// Destroying the root also destroys awaited children, which are held in their parents' frames.
void RoutineScheduler::Finish(detail::RoutineTask& task) {
    task.finished = true;
    _byId.erase(task.id);
    // Emptying root first turns a second Finish, perhaps from a local's destructor, into a no-op
    // for the frame.
    if (std::coroutine_handle<> root = std::exchange(task.root, {})) {
        task.current = {};
        task.predicate = nullptr;
        CallbackScope scope;
        root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = _byId.find(handle.id());
    if (it == _byId.end()) return;
    detail::RoutineTask& task = *it->second;
    if (task.running) {
        task.stopRequested = true;
    } else {
        Finish(task);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    const ObjectHandle handle = owner.handle();
    // Finish runs destructors that may start routines and grow _tasks, hence indexes instead of
    // iterators. Routines added during the loop are not visited.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *_tasks[i];
        if (task.owner != handle || task.finished) continue;
        if (task.running) {
            task.stopRequested = true;
        } else {
            Finish(task);
        }
    }
}

void RoutineScheduler::StopEverything() {
    // The size is read anew each time, so routines started by destructors during this loop are
    // stopped too.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        detail::RoutineTask& task = *_tasks[i];
        if (task.finished) continue;
        if (task.running) {
            task.stopRequested = true;
        } else {
            Finish(task);
        }
    }
}

// A requested stop counts at once, even though the body still runs to its next wait.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = _byId.find(handle.id());
    return it != _byId.end() && !it->second->finished && !it->second->stopRequested;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(_byId.begin(), _byId.end(), [](const auto& entry) {
        return !entry.second->finished && !entry.second->stopRequested;
    }));
}

void RoutineScheduler::ResumeFrameWaits(std::int64_t frame) {
    Compact();
    const double gameTime = Time::timeAsDouble();
    const double realTime = Time::unscaledTimeAsDouble();
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *_tasks[i];
        if (task.finished || task.stopRequested || task.running) continue;
        if (!ObjectRegistry::IsAlive(task.owner)) {
            Finish(task);
            continue;
        }
        // A wait begun in frame 7 is first looked at in frame 8, so each suspended wait here lasts
        // into a later frame.
        if (task.waitFrame >= frame) continue;
        bool ready = false;
        switch (task.wait) {
            case detail::WaitKind::NextFrame:
                ready = true;
                break;
            case detail::WaitKind::Seconds:
            case detail::WaitKind::RealSeconds: {
                const int clock = task.wait == detail::WaitKind::RealSeconds ? 1 : 0;
                const double now = clock == 1 ? realTime : gameTime;
                if (now >= task.target) {
                    ready = true;
                    task.overshoot = now - task.target;
                    // Stores the planned end, not the current time, for a timed wait that follows
                    // directly.
                    task.chainEnd[clock] = task.target;
                    task.chainFrame[clock] = frame;
                }
                break;
            }
            case detail::WaitKind::Until:
                ready = !task.predicate || task.predicate();
                break;
            case detail::WaitKind::While:
                ready = !task.predicate || !task.predicate();
                break;
            case detail::WaitKind::EndOfFrame:
            case detail::WaitKind::None:
                break;
        }
        // The predicate may have stopped this routine or destroyed its owner.
        if (ready && !task.finished && !task.stopRequested) Resume(task);
    }
}

void RoutineScheduler::ResumeEndOfFrame(std::int64_t frame) {
    _inEndOfFrame = true;
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *_tasks[i];
        if (task.finished || task.stopRequested || task.running || task.wait != detail::WaitKind::EndOfFrame) continue;
        if (!ObjectRegistry::IsAlive(task.owner)) {
            Finish(task);
            continue;
        }
        // Unlike the frame waits, an end-of-frame wait begun earlier in this same frame is due
        // now.
        if (task.waitFrame <= frame) Resume(task);
    }
    _inEndOfFrame = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_resumeDepth > 0) return;
    // A task can be marked finished while its coroutine frame still exists; the empty root shows
    // that Finish has taken the frame over, so dropping the task does not leak it.
    std::erase_if(_tasks, [](const std::unique_ptr<detail::RoutineTask>& t) { return t->finished && !t->root; });
}

}  // namespace Engine
