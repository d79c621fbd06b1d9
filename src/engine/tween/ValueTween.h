#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine::detail {

// Moves a value from where it stands when the tween starts (after its delay) to `end`, through a setter.
template <Interpolable T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, double duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _start(end), _end(end), _duration(duration) {}

    double LoopDuration() const override { return _duration; }

private:
    void Begin() override { _start = _getter(); }
    void Evaluate(double loopTime, bool, bool) override {
        _setter(Mix(_start, _end, _duration > 0.0 ? Ease(easing, static_cast<float>(loopTime / _duration)) : 1.0f));
    }

    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start;
    T _end;
    double _duration;
};

}
