#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine::detail {

namespace {

constexpr double EPSILON = 1e-6;

}

// Entries are placed before the first update; a running timeline is not rearranged under its playhead.
bool SequenceCore::Sealed(const TweenCore* tween) const {
    if (!IsStarted() && (!tween || !tween->IsStarted())) return false;
    Log::Warning("Tween sequence: steps are added before the first update; this one is left out");
    return true;
}

void SequenceCore::Add(Entry entry) {
    if (entry.tween) {
        entry.tween->nested = true;
        _duration = std::max(_duration, entry.at + entry.tween->TotalDuration());
    } else {
        _duration = std::max(_duration, entry.at);
    }
    _lastStart = entry.at;
    const auto after = std::upper_bound(_entries.begin(), _entries.end(), entry.at,
                                        [](double at, const Entry& e) { return at < e.at; });
    _entries.insert(after, std::move(entry));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(_duration, std::move(tween)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(_lastStart, std::move(tween)); }

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween.get() == this || tween->nested || Sealed(tween.get())) return;
    // A nested tween cannot repeat forever: the sequence would never reach what follows it.
    if (tween->loops < 0) tween->loops = 1;
    Add({std::max(at, 0.0), std::move(tween), {}, false});
}

void SequenceCore::AppendInterval(double seconds) {
    if (Sealed(nullptr)) return;
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0);
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(_duration, std::move(callback)); }

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (Sealed(nullptr)) return;
    Add({std::max(at, 0.0), nullptr, std::move(callback), false});
}

void SequenceCore::Evaluate(double loopTime, bool forward, bool callbacks) {
    // Linear time stays in double, so that callbacks of long sequences still land on their frame.
    const bool linear = easing.curve == EaseCurve::Linear || _duration <= 0.0;
    const double time = linear ? loopTime : _duration * Ease(easing, static_cast<float>(loopTime / _duration));
    // Later entries win where several write the same value, so forward passes walk in start order.
    const auto visit = [&](Entry& e) {
        if (!e.tween) {
            if (!forward) {
                if (time + EPSILON < e.at) e.fired = false;
            } else if (!e.fired && time + EPSILON >= e.at) {
                e.fired = true;
                if (callbacks && e.callback) e.callback();
            }
            return;
        }
        TweenCore& tween = *e.tween;
        if (!tween.IsAlive()) return;
        const double local = std::clamp(time - e.at, 0.0, tween.TotalDuration());
        if (forward ? time + EPSILON >= e.at && (!tween.IsStarted() || local != tween.Position())
                    : tween.IsStarted() && local != tween.Position()) {
            tween.Goto(local, callbacks);
        }
    };
    const std::size_t count = _entries.size();
    if (forward) {
        for (std::size_t i = 0; i < count && IsAlive(); ++i) visit(_entries[i]);
    } else {
        for (std::size_t i = count; i-- > 0 && IsAlive();) visit(_entries[i]);
    }
}

void SequenceCore::RenderStart() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->fired = false;
    }
}

// Nested tweens live and die with their sequence; their handles read inactive from now on.
void SequenceCore::Ended() {
    for (Entry& e : _entries) {
        if (e.tween) e.tween->Drop();
    }
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (Entry& e : _entries) {
        e.callback = nullptr;
        if (e.tween) e.tween->ReleaseCallbacks();
    }
}

void SequenceCore::DropNested(ObjectHandle object) {
    for (Entry& e : _entries) {
        if (!e.tween) continue;
        if (e.tween->target == object)
            e.tween->Drop();
        else
            e.tween->DropNested(object);
    }
}

}
