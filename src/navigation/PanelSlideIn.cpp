#include "navigation/PanelSlideIn.h"

namespace Brambly::Library::Navigation {

void PanelSlideIn::KillTweens()
{
    // Completing may start nothing new here, but take the list first so callbacks see an empty one.
    std::vector<Engine::Tween> running = std::move(_tweens);
    _tweens.clear();
    for (const Engine::Tween& tween : running) tween.Complete();
}

void PanelSlideIn::DoShow(float duration, NavigationDirection)
{
    SetActive(true);
    _tweens.push_back(MoveAnchoredTo(showPosition, duration, [this] { RaiseShowCompleted(); }));
}

void PanelSlideIn::DoHide(float duration, NavigationDirection)
{
    _tweens.push_back(MoveAnchoredTo(hidePosition, duration, [this] {
        SetActive(!deactivateOnHideComplete);
        RaiseHideCompleted();
    }));
}

}
