/*
 * Ties a panel's visibility to the navigation service's state. Listen hooks two events, and their
 * handlers read the current state and pass it to ShowHideStateDependent, where the subclass
 * decides what to do with the panel.
 */
#include "ui/game/OverlayHelper.h"

#include "navigation/Panel.h"

namespace Quillet::UI {

void OverlayHelper::Show(bool animate) {
    if (panel) panel->Show(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
}

void OverlayHelper::Hide(bool animate) {
    if (panel) panel->Hide(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
}

void OverlayHelper::Listen(Services::NavigationService& navService) {
    // Leaves the former service first, so that after a switch this object does not react to two
    // services.
    if (_navService) {
        _navService->NavigationStateInitialized.Remove(this, &OverlayHelper::OnStateInitialized);
        _navService->NavigationStateChanged.Remove(this, &OverlayHelper::OnStateChanged);
    }
    _navService = &navService;
    navService.NavigationStateInitialized.Remove(this, &OverlayHelper::OnStateInitialized);
    navService.NavigationStateInitialized.Add(this, &OverlayHelper::OnStateInitialized);
    navService.NavigationStateChanged.Remove(this, &OverlayHelper::OnStateChanged);
    navService.NavigationStateChanged.Add(this, &OverlayHelper::OnStateChanged);
}

// The initial state is applied without animation, later changes with it.
void OverlayHelper::OnStateInitialized() { ShowHideStateDependent(_navService->CurrentNavigationState(), false); }

void OverlayHelper::OnStateChanged() { ShowHideStateDependent(_navService->CurrentNavigationState(), true); }

}
