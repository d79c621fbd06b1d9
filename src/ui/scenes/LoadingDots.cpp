/*
 * Makes a row of dots hop in turn, each in an equal share of a repeating round of real time.
 * AddDot stores the rest position, and Update works out each pose afresh from it, so nothing
 * drifts from frame to frame.
 */
#include "ui/scenes/LoadingDots.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillet::UI {

void LoadingDots::AddDot(Engine::RectTransform& dot) {
    _dots.push_back({Engine::Ref<Engine::RectTransform>(dot), dot.anchoredPosition()});
}

void LoadingDots::Update() {
    if (_dots.empty()) return;
    const double round =
        std::fmod(Engine::Time::unscaledTimeAsDouble(), static_cast<double>(ROUND_SECONDS)) / ROUND_SECONDS;
    const double slot = 1.0 / static_cast<double>(_dots.size());
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        Engine::RectTransform* dot = _dots[i].transform.Get();
        if (dot == nullptr) continue;
        // Each dot hops during its own slot of the round and rests for the others.
        const double local = (round - static_cast<double>(i) * slot) / slot;
        // With three dots, halfway through the round, the second has local = (0.5 - 1/3) / (1/3) =
        // 0.5; the sine is 1, so it stands 28 units up at scale 1.3.
        const float hop = local >= 0.0 && local < 1.0 ? static_cast<float>(std::sin(local * std::numbers::pi)) : 0.0f;
        dot->SetAnchoredPosition(_dots[i].rest + Engine::Vec2{0.0f, hop * HOP_HEIGHT});
        const float scale = 1.0f + hop * HOP_GROWTH;
        dot->SetLocalScale({scale, scale, 1.0f});
    }
}

}
