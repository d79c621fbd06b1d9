/*
 * Moves a character between two banks along a sagging deck: Cross swaps the side and starts a
 * linear tween that feeds Place a progress from 0 to 1.
 */
#include "games/syllablebridge/BridgeCrossing.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace Quillet::Games::SyllableBridge {

void BridgeCrossing::Start() { Place(0.0f); }

void BridgeCrossing::Place(float t) {
    if (!character) return;
    const float x = bankX * static_cast<float>(_from) * (1.0f - 2.0f * t);
    // Runs from 0 on the left bank to 1 on the right, so bankX must not be 0. With the default
    // values the deck is at 0 on both banks and at -70 in the middle, where s is 0.5.
    const float s = (x / bankX + 1.0f) / 2.0f;
    const float deck = bankY - sag * 4.0f * s * (1.0f - s);
    const float hop = HOP_HEIGHT * std::abs(std::sin(t * std::numbers::pi_v<float> * HOPS));
    character->SetAnchoredPosition({x, deck + hop});
    // Faces the way it walks.
    const float facing = _from < 0 ? 1.0f : -1.0f;
    character->SetLocalScale({facing, 1.0f, 1.0f});
}

void BridgeCrossing::Cross() {
    if (!character) return;
    // A running crossing is ended before _from changes, because Place reads _from at each step.
    if (_tween.IsActive()) _tween.Complete();
    _from = _side;
    _side = -_side;
    _tween = Engine::Tweens::To<float>([] { return 0.0f; }, [this](const float& t) { Place(t); }, 1.0f, CROSS_TIME)
                 .SetEase(Engine::EaseCurve::Linear)
                 .SetTarget(gameObject());
}

}
