#include "ui/game/PointsFloater.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quillet::UI {

namespace {

// Both read on the dark plate of the floater, whatever the theme's background.
const Engine::Color GAIN = Engine::Color::FromBytes(255, 224, 92);
const Engine::Color LOSS = Engine::Color::FromBytes(255, 138, 128);

}

void SetChangeText(Engine::GameObject& floater, std::int32_t change) {
    // The floater may still be inactive, under a screen that is opening.
    auto* text = floater.GetComponentInChildren<Engine::Text>(true);
    if (!text) return;
    text->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    text->SetColor(change > 0 ? GAIN : LOSS);
}

void FadeOutAndDestroy(Engine::GameObject& floater, float alpha) {
    Engine::GameObject* object = &floater;
    const auto destroy = [object] { Engine::Object::Destroy(object); };
    if (auto* group = floater.GetComponent<Engine::CanvasGroup>())
        Engine::Tweens::Fade(*group, alpha, 0.5f).SetDelay(0.5f).SetUnscaled().OnComplete(destroy);
    else
        Engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f)
            .SetTarget(floater)
            .SetUnscaled()
            .OnComplete(destroy);
}

}
