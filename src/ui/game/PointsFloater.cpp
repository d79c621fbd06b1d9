#include "ui/game/PointsFloater.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillet::UI {

void FadeOutAndDestroy(Engine::GameObject& floater, float alpha)
{
    Engine::GameObject* object = &floater;
    const auto destroy = [object] { Engine::Object::Destroy(object); };
    if (auto* group = floater.GetComponent<Engine::CanvasGroup>())
        Engine::Tweens::Fade(*group, alpha, 0.5f).SetDelay(0.5f).SetUnscaled().OnComplete(destroy);
    else Engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f).SetTarget(floater).SetUnscaled().OnComplete(destroy);
}

}
