#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::detail {

// A timeline of tweens and callbacks placed at start times; entries that overlap run in parallel.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { easing = {EaseCurve::Linear, EaseMode::In}; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    double LoopDuration() const override { return _duration; }

    void DropNested(ObjectHandle object) override;
    void ReleaseCallbacks() override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    bool Sealed(const TweenCore* tween) const;
    void Add(Entry entry);
    void Evaluate(double loopTime, bool forward, bool callbacks) override;
    void RenderStart() override;
    void Ended() override;

    std::vector<Entry> _entries;  // ordered by start time, insertion order among equal starts
    double _duration = 0.0;
    double _lastStart = 0.0;
};

}
