/*
 * Steps the top-level tweens each frame and disposes of the ended ones in two stages. Update moves
 * each playhead with Goto and kills what has completed; ended tweens stay in _tweens until the
 * outermost Pass closes, when RemoveEnded moves them to _ended. The next Update that is not inside
 * a pass then clears their callbacks. Whatever loops over _tweens while callbacks can run needs a
 * Pass and a count taken beforehand.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* SYSTEM_KEY = "tweens";

}

// Callbacks may call back into the manager; the list is compacted only when the outermost pass ends,
// so no pass loses its place.
class TweenManager::Pass {
public:
    explicit Pass(TweenManager& manager) : _manager(manager) { ++_manager._depth; }
    ~Pass() {
        // A KillAll called from an onComplete during Update only takes the depth from 2 to 1, so
        // Update's indices stay valid.
        if (--_manager._depth == 0) _manager.RemoveEnded();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    TweenManager& _manager;
    const CallbackScope _scope;
};

TweenManager& TweenManager::Current() {
    if (Application::HasCurrent()) return Application::Current().Subsystem<TweenManager>();
    // Without an application nothing runs frames: this one moves only when Update is called.
    static TweenManager detached;
    return detached;
}

void TweenManager::AttachTo(Application& app) {
    _frame =
        app.AddSystem(FramePhase::Tweens, SYSTEM_KEY, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // Inside a pass a callback may be on the stack, and clearing its std::function would destroy
    // it while it runs.
    if (_depth == 0) ReleaseEnded();
    const Pass pass(*this);
    // The vector keeps every tween alive until RemoveEnded, so the raw pointer survives callbacks that
    // add tweens (and grow the vector) or end this one.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = _tweens[i].get();
        if (!tween->IsAlive() || tween->nested) continue;
        const float delta = tween->timeMode == TimeMode::Scaled ? scaledDelta : unscaledDelta;
        // A tween not yet started goes on even with a delta of 0, so one without a delay shows its
        // start while time stands still.
        if (delta <= 0.0f && tween->IsStarted()) continue;
        tween->Goto(tween->Position() + delta, true);
        if (tween->IsAlive() && tween->IsComplete()) tween->Kill();
    }
}

void TweenManager::KillTarget(ObjectHandle target, bool complete) {
    // Free tweens carry a null target, so a null argument must not reach the comparison below.
    if (target.IsNull()) return;
    const Pass pass(*this);
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = _tweens[i].get();
        if (!tween->IsAlive() || tween->nested) continue;
        if (tween->target == target) {
            if (complete)
                tween->Complete();
            else
                tween->Kill();
        } else {
            tween->DropNested(target);
        }
    }
}

void TweenManager::KillAll() {
    const Pass pass(*this);
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_tweens[i]->nested) _tweens[i]->Kill();
    }
}

void TweenManager::Clear() {
    for (const auto& tween : _tweens) tween->Drop();
    // Within a pass the dropped tweens wait for the outermost Pass to remove them.
    if (_depth == 0) {
        RemoveEnded();
        ReleaseEnded();
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsAlive() && !t->nested; }));
}

void TweenManager::RemoveEnded() {
    for (const auto& tween : _tweens) {
        // Tweens that became nested leave the list without entering _ended, so their callbacks are
        // not cleared here.
        if (!tween->IsAlive() && !tween->nested) _ended.push_back(tween);
    }
    std::erase_if(_tweens, [](const auto& t) { return !t->IsAlive() || t->nested; });
}

void TweenManager::ReleaseEnded() {
    // A callback that captured a handle to its own tween would otherwise keep that tween alive in
    // a cycle.
    for (const auto& tween : _ended) tween->ReleaseCallbacks();
    _ended.clear();
}

}
