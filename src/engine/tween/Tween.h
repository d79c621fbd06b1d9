#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// Builder and control calls shared by tween and sequence handles. A handle is a cheap shared reference:
// copies name the same tween, and every call on a handle whose tween has ended (or on an empty one) does
// nothing. Configure a tween right after making it: it takes its first step in the coming tween phase of
// the frame (in the next frame's, when it is made by a callback of the tween phase itself).
template <class Self>
class TweenControl {
public:
    // On a sequence, the ease of its whole timeline.
    Self& SetEase(EaseCurve curve, EaseMode mode = EaseMode::Out) {
        return Set([&](auto& c) { c.easing = {curve, mode}; });
    }
    // Seconds before the first loop starts; not repeated by loops.
    Self& SetDelay(float seconds) {
        return Set([&](auto& c) { c.delay = std::max(seconds, 0.0f); });
    }
    // `count` passes in all (-1: forever); a yoyo pass runs backwards every second time.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = count < 0 ? -1 : std::max(count, 1);
            c.loopType = type;
        });
    }
    // Unscaled tweens keep running while the game's time scale is 0 (a paused game's menus).
    Self& SetTimeMode(TimeMode mode) {
        return Set([&](auto& c) { c.timeMode = mode; });
    }
    Self& SetUnscaled() { return SetTimeMode(TimeMode::Unscaled); }
    // Binds the tween to `target`: it dies (without callbacks) when the target is destroyed, and
    // Tweens::Kill(target) finds it. The shortcuts bind to the object they write to.
    Self& SetTarget(const Object& target) {
        return Set([&](auto& c) { c.target = target.handle(); });
    }

    // Once, when the tween starts after its delay.
    Self& OnStart(std::function<void()> f) {
        return Set([&](auto& c) { c.onStart = std::move(f); });
    }
    // After every step that rendered the tween.
    Self& OnUpdate(std::function<void()> f) {
        return Set([&](auto& c) { c.onUpdate = std::move(f); });
    }
    // When the last loop ends, or on Complete(); never on Kill().
    Self& OnComplete(std::function<void()> f) {
        return Set([&](auto& c) { c.onComplete = std::move(f); });
    }
    // When the tween ends for good: killed, completed, or finished (not when its target is destroyed).
    Self& OnKill(std::function<void()> f) {
        return Set([&](auto& c) { c.onKill = std::move(f); });
    }

    // Stops the tween where it stands; only OnKill runs.
    void Kill() const {
        // The callbacks may drop the last other owner of the tween; keep it until they return.
        if (const auto core = _core) core->Kill();
    }
    // Jumps to the end and runs what would have run on the way there, then OnComplete and OnKill.
    // A step of a sequence follows its sequence and ignores this.
    void Complete() const {
        if (const auto core = _core; core && !core->nested) core->Complete();
    }

    // Running: not yet finished or killed, and its target (if any) still there.
    bool IsActive() const { return _core && _core->IsAlive() && _core->TargetAlive(); }
    bool IsPlaying() const { return IsActive() && _core->IsStarted(); }
    // Delay and every loop, in seconds; infinite for endless loops.
    double Duration() const { return _core ? _core->TotalDuration() : 0.0; }

    explicit operator bool() const { return _core != nullptr; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    std::shared_ptr<detail::TweenCore> _core;

private:
    template <class F>
    Self& Set(F&& f) {
        if (_core) f(*_core);
        return static_cast<Self&>(*this);
    }
};

// A handle to one tween of a value (or a sequence, seen as a single tween).
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}

private:
    friend class Sequence;
};

}
