/*
 * Places the panel at a side chosen by the navigation direction and slides it to or from x 0,
 * keeping its y. An animated hide also lays a temporary fader over the panel. The slides and fader
 * fades share one list, which KillTweens completes as a whole.
 */
#include "navigation/PanelSlideToSide.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

#include <stdexcept>

namespace Brambly::Library::Navigation {

namespace {

[[noreturn]] void RefuseDetached() { throw std::logic_error(""); }

}

void PanelSlideToSide::KillTweens() { CompleteAll(_tweens); }

void PanelSlideToSide::DoShow(float duration, NavigationDirection direction) {
    // An instant hide may have left a deactivation pending, which KillTweens does not cancel here
    // and which would switch the shown panel off.
    CancelDeactivation();
    SetActive(true);
    if (direction == NavigationDirection::Detached) RefuseDetached();
    const float width = transform().rect().width;
    Engine::Vec2 position = transform().anchoredPosition();
    // A width of 1080 starts the panel at x 1080, or at -1080 when going back.
    position.x = direction == NavigationDirection::Back ? -width : width;
    transform().SetAnchoredPosition(position);
    _tweens.push_back(MoveAnchoredTo({0.0f, position.y}, duration, [this] { RaiseShowCompleted(); }));
}

void PanelSlideToSide::DoHide(float duration, NavigationDirection direction) {
    if (duration <= 0.0f) {
        DeactivateAtEndOfFrame(0.0f);
        return;
    }
    // An instant hide has already returned, so it accepts this direction too.
    if (direction == NavigationDirection::Detached) RefuseDetached();
    const float width = transform().rect().width;
    Engine::Vec2 position = transform().anchoredPosition();
    position.x = 0.0f;
    transform().SetAnchoredPosition(position);
    // With width 1080 a popped screen ends at 1080 and a covered one at -540.
    const float targetX = direction == NavigationDirection::Back ? width : -COVERED_SHIFT * width;
    _tweens.push_back(
        MoveAnchoredTo({targetX, position.y}, duration, [this] { FinishHide(deactivateOnHideComplete); }));
    StartFader(duration);
}

void PanelSlideToSide::StartFader(float duration) {
    Engine::GameObject* fader = Engine::GameObject::Create(FADER_NAME, transform());
    Engine::RectTransform& rect = fader->transform();
    // Anchors on opposite corners with no size delta make the fader fill the panel.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // Keeps a layout group on the panel from arranging the fader among its children.
    fader->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* image = fader->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The fader is a child and can be destroyed with the panel before its fade ends, so the
    // callback checks a reference.
    const Engine::Ref<Engine::GameObject> faderRef(fader);
    _tweens.push_back(Engine::Tweens::Fade(*image, faderFinalAlpha, duration).SetUnscaled().OnComplete([faderRef] {
        if (faderRef) Engine::Object::Destroy(faderRef.Get());
    }));
}

}
