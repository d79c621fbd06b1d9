/*
 * Throws a ring of short-lived images out from one point. Each piece gets its look, a random
 * target in its own slice of the circle, and three tweens for moving, turning and fading. Nothing
 * is kept after the call: the end of the fade destroys the piece.
 */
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

constexpr float FLIGHT = 1.3f;
// Every third piece is a golden star, the others paper confetti.
constexpr int STAR_EVERY = 3;
const Engine::Color CONFETTI[] = {
    Engine::Color::FromBytes(0xFF, 0xC1, 0x07), Engine::Color::FromBytes(0xFF, 0x57, 0x22),
    Engine::Color::FromBytes(0x4C, 0xAF, 0x50), Engine::Color::FromBytes(0x21, 0x96, 0xF3),
    Engine::Color::FromBytes(0xE9, 0x1E, 0x63), Engine::Color::FromBytes(0x9C, 0x27, 0xB0)};

}

void StarBurst(Engine::GameObject& parent, Engine::Vec2 centre, int count) {
    const Engine::SpritePtr star = Engine::Assets::Main().LoadSprite("Textures/UI/Star");
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Star", parent);
        Engine::RectTransform& at = object->transform();
        auto* image = object->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        if (i % STAR_EVERY == 0) {
            const float size = Engine::Random::Range(70.0f, 130.0f);
            at.SetSizeDelta({size, size});
            image->SetSprite(star);
        } else {
            at.SetSizeDelta({Engine::Random::Range(20.0f, 30.0f), Engine::Random::Range(34.0f, 48.0f)});
            image->SetColor(CONFETTI[i % std::size(CONFETTI)]);
        }
        at.SetAnchoredPosition(centre);
        // Each piece has its own slice of the circle and starts at most 0.8 of a slice into it, so
        // the ring stays evenly filled. With a count of 10, piece 3 flies between 108 and 136.8
        // degrees.
        const float angle = 2.0f * std::numbers::pi_v<float> *
                            (static_cast<float>(i) + Engine::Random::Range(0.0f, 0.8f)) / static_cast<float>(count);
        const float reach = Engine::Random::Range(420.0f, 760.0f);
        // The factor 0.75 flattens the ring into an ellipse: a reach of 760 goes at most 570 up or
        // down.
        const Engine::Vec2 to = centre + Engine::Vec2{std::cos(angle) * reach, std::sin(angle) * reach * 0.75f};
        Engine::Tweens::MoveAnchored(at, to, FLIGHT);
        Engine::Tweens::RotateZ(at, Engine::Random::Range(-540.0f, 540.0f), FLIGHT);
        // The fade waits 0.65 s and lasts 0.65 s, so it ends with the 1.3 s flight and the object
        // can go then.
        Engine::Tweens::Fade(*image, 0.0f, FLIGHT * 0.5f).SetDelay(FLIGHT * 0.5f).OnComplete([object] {
            Engine::Object::Destroy(object);
        });
    }
}

}
