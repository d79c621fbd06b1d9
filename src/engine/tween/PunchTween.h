#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine::detail {

// Offset of a punch at eased progress x: `vibrato` swings that shrink to nothing; the swings back past
// the start are scaled by `elasticity` (0 = never past the start, 1 = as far as the punch).
float PunchWave(float x, int vibrato, float elasticity);

// Pushes a value by `punch` and lets it swing back to where it started.
template <Interpolable T>
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<T()> getter, std::function<void(const T&)> setter, T punch, double duration, int vibrato,
               float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(punch),
          _punch(punch),
          _duration(duration),
          _vibrato(vibrato),
          _elasticity(elasticity) {}

    double LoopDuration() const override { return _duration; }

private:
    void Begin() override { _start = _getter(); }
    void Evaluate(double loopTime, bool, bool) override {
        const float x = _duration > 0.0 ? Ease(easing, static_cast<float>(loopTime / _duration)) : 1.0f;
        _setter(_start + _punch * PunchWave(x, _vibrato, _elasticity));
    }

    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start;
    T _punch;
    double _duration;
    int _vibrato;
    float _elasticity;
};

}
