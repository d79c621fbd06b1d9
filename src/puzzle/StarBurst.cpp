#include "puzzle/StarBurst.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace Quillet::Puzzle {

namespace {

constexpr float FLIGHT = 1.1f;
const Engine::Color COLOURS[] = {Engine::Color::FromBytes(0xFF, 0xD1, 0x4A), Engine::Color::FromBytes(0xFF, 0x8A, 0x5B),
                                 Engine::Color::FromBytes(0x7B, 0xD8, 0x8F), Engine::Color::FromBytes(0x8E, 0xC9, 0xFF),
                                 Engine::Color::FromBytes(0xF4, 0x8F, 0xC8)};

}

void StarBurst(Engine::GameObject& parent, Engine::Vec2 centre, int count) {
    const Engine::SpritePtr star = Engine::Assets::Main().LoadSprite("Textures/UI/Star");
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Star", parent);
        Engine::RectTransform& at = object->transform();
        const float size = Engine::Random::Range(50.0f, 110.0f);
        at.SetSizeDelta({size, size});
        at.SetAnchoredPosition(centre);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(star);
        image->SetColor(COLOURS[i % std::size(COLOURS)]);
        image->SetRaycastTarget(false);
        const float angle = 2.0f * std::numbers::pi_v<float> *
                            (static_cast<float>(i) + Engine::Random::Range(0.0f, 0.6f)) / static_cast<float>(count);
        const float reach = Engine::Random::Range(380.0f, 620.0f);
        Engine::Tweens::MoveAnchored(at, centre + Engine::Vec2{std::cos(angle), std::sin(angle)} * reach, FLIGHT);
        Engine::Tweens::RotateZ(at, Engine::Random::Range(-240.0f, 240.0f), FLIGHT);
        Engine::Tweens::Fade(*image, 0.0f, FLIGHT).SetDelay(FLIGHT * 0.4f).OnComplete([object] {
            Engine::Object::Destroy(object);
        });
    }
}

}
