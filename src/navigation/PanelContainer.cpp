/*
 * Passes a show or hide on to the sub-panels first and then starts the container's own fade, whose
 * callback alone reports completion.
 */
#include "navigation/PanelContainer.h"

#include "engine/core/GameObject.h"

namespace Brambly::Library::Navigation {

void PanelContainer::Awake() {
    Panel::Awake();
    if (!subPanels.empty()) return;
    // The container leaves itself out, or DoShow would call its own Show again.
    for (Panel* panel : gameObject().GetComponentsInChildren<Panel>(true))
        if (panel != this) subPanels.emplace_back(panel);
}

void PanelContainer::KillTweens() { _alphaTween.Kill(); }

void PanelContainer::Synchronize(Panel& subPanel) {
    if (!synchronizeTweenTimes) return;
    subPanel.SetOverrideTweenTime(true);
    subPanel.SetTweenTimeOverride(TweenTimeInUse());
}

void PanelContainer::DoShow(float duration, NavigationDirection direction) {
    SetActive(true);
    // The loop walks a copy, so a sub-panel's Show may change subPanels without invalidating the
    // iteration.
    for (const auto& subPanel : std::vector<Engine::Ref<Panel>>(subPanels)) {
        if (!subPanel) continue;
        Synchronize(*subPanel);
        // Only whether to animate is passed here; when synchronizing, the length comes from the
        // override set just before.
        subPanel->Show(duration > 0.0f, direction);
    }
    _alphaTween = FadeTo(1.0f, duration, [this] { RaiseShowCompleted(); });
}

void PanelContainer::DoHide(float duration, NavigationDirection direction) {
    for (const auto& subPanel : std::vector<Engine::Ref<Panel>>(subPanels)) {
        if (!subPanel) continue;
        Synchronize(*subPanel);
        subPanel->Hide(duration > 0.0f, direction);
    }
    _alphaTween = FadeTo(alphaWhenClosed, duration, [this] { FinishHide(!keepActiveAfterClose); });
}

}
