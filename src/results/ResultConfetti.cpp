/*
 * Throws a shower of coloured paper strips over the component's own rectangle. Each strip is a
 * child object with a tween sequence of its own that moves, turns and fades it, then destroys it.
 * The child list is therefore the record of what is still in the air: bursts can overlap, the
 * count is the number of children, and clearing means destroying them.
 */
#include "results/ResultConfetti.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

#include <array>

namespace Quillet::Results {

namespace {

const std::array<Engine::Color, 6> PAPER = {
    Engine::Color::FromBytes(255, 196, 0),  Engine::Color::FromBytes(239, 83, 80),  Engine::Color::FromBytes(66, 165, 245),
    Engine::Color::FromBytes(102, 187, 106), Engine::Color::FromBytes(171, 71, 188), Engine::Color::FromBytes(255, 138, 101)};
constexpr const char* STRIP_NAME = "Confetti";

}

void ResultConfetti::Burst() {
    const Engine::Rect area = transform().rect();
    std::uniform_real_distribution<float> across(area.xMin(), area.xMax());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < PIECES; ++i) {
        Engine::GameObject* strip = Engine::GameObject::Create(STRIP_NAME, gameObject());
        Engine::RectTransform& rect = strip->transform();
        const float width = 16.0f + 14.0f * unit(_random);
        rect.SetSizeDelta({width, width * (1.6f + unit(_random))});
        const float startX = area.center().x + (unit(_random) - 0.5f) * area.width * 0.4f;
        rect.SetLocalPosition({startX, area.yMax() - 40.0f * unit(_random), 0.0f});
        rect.SetLocalEulerAngles({0.0f, 0.0f, 360.0f * unit(_random)});
        auto* paper = strip->AddComponent<Engine::Image>();
        // The colours go round in order, so 90 strips share the six colours evenly, 15 each.
        paper->SetColor(PAPER[static_cast<std::size_t>(i) % PAPER.size()]);
        paper->SetRaycastTarget(false);

        // Thrown up and out first, then falling across the whole width while it turns and fades late.
        const float delay = 0.25f * unit(_random);
        const float landX = across(_random);
        const float throwY = area.yMax() - area.height * (0.05f + 0.2f * unit(_random));
        const float landY = area.yMin() + area.height * 0.3f * unit(_random);
        // Between 2.24 and 3.2 seconds. It must stay above the 0.5 seconds of the throw, because
        // the drop lasts fall - 0.5.
        const float fall = FALL_SECONDS * (0.7f + 0.3f * unit(_random));
        Engine::Sequence flight = Engine::Tweens::NewSequence();
        // The two moves together last exactly fall, and the turn runs beside them. With fall at 3
        // seconds the fade runs from 2.1 to 3.0 and ends with the landing.
        flight.Append(Engine::Tweens::MoveLocal(rect, {(startX + landX) / 2.0f, throwY, 0.0f}, 0.5f))
            .Append(Engine::Tweens::MoveLocal(rect, {landX, landY, 0.0f}, fall - 0.5f)
                        .SetEase(Engine::EaseCurve::Sine, Engine::EaseMode::In))
            .Insert(0.0f, Engine::Tweens::RotateZ(rect, rect.localEulerAngles().z + 720.0f * (unit(_random) - 0.5f), fall)
                              .SetEase(Engine::EaseCurve::Linear))
            .Insert(fall * 0.7f, Engine::Tweens::Fade(*paper, 0.0f, fall * 0.3f))
            .SetDelay(delay)
            .SetUnscaled()
            .SetTarget(*strip)
            .OnComplete([strip = Engine::Ref<Engine::GameObject>(strip)] {
                // Held through a Ref because Clear can destroy the strip first.
                if (Engine::GameObject* done = strip.Get()) Engine::Object::Destroy(done);
            });
    }
}

void ResultConfetti::Clear() {
    // Counts down because each immediate destroy shortens the list and would shift the later
    // indices.
    for (int i = transform().childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(&transform().GetChild(i).gameObject());
}

int ResultConfetti::Falling() const { return transform().childCount(); }

}
