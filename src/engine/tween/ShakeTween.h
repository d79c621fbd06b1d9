#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::detail {

// Directions (radians) of the shake's waypoints: the first along +x, each next one turned half a circle
// from the one before, every one give or take up to `randomness` degrees.
std::vector<float> ShakeAngles(int waypoints, float randomness);

// Shakes a value around where it started: `vibrato` waypoints per second at up to `strength` away
// (per axis), fading to nothing when `fadeOut` is set; it starts and ends exactly at the start.
template <Interpolable T>
class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<T()> getter, std::function<void(const T&)> setter, T strength, double duration,
               int vibrato, float randomness, bool fadeOut)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(strength),
          _strength(strength),
          _duration(duration),
          _vibrato(vibrato),
          _randomness(randomness),
          _fadeOut(fadeOut) {}

    double LoopDuration() const override { return _duration; }

private:
    void Begin() override {
        _start = _getter();
        const int segments = std::max(2, static_cast<int>(std::lround(_vibrato * _duration)));
        const std::vector<float> angles = ShakeAngles(segments + 1, _randomness);
        _offsets.clear();
        for (int i = 0; i <= segments; ++i) {
            const bool end = i == 0 || i == segments;
            const float fade = _fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
            _offsets.push_back(ShakeOffset(_strength, angles[i], end ? 0.0f : fade));
        }
    }
    void Evaluate(double loopTime, bool, bool) override {
        const float x = _duration > 0.0 ? Ease(easing, static_cast<float>(loopTime / _duration)) : 1.0f;
        const float along = std::clamp(x, 0.0f, 1.0f) * static_cast<float>(_offsets.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(along), _offsets.size() - 2);
        _setter(_start + Mix(_offsets[i], _offsets[i + 1], along - static_cast<float>(i)));
    }

    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start;
    T _strength;
    double _duration;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    std::vector<T> _offsets;
};

}
