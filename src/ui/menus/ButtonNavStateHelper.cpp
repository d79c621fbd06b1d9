/*
 * Keeps a menu button's look in step with the navigation state. Between Awake and OnDestroy it
 * listens to both navigation events, and each one runs UpdateState, which looks for the current
 * state in selectedIn. Construct must come before Awake, or nothing is subscribed.
 */
#include "ui/menus/ButtonNavStateHelper.h"

#include "ui/menus/MenuButtonView.h"

#include <algorithm>

namespace Quillet::UI {

void ButtonNavStateHelper::Awake() {
    if (!_navService) return;
    // Removing first keeps a repeated Awake from subscribing the handler twice.
    _navService->NavigationStateInitialized.Remove(this, &ButtonNavStateHelper::UpdateState);
    _navService->NavigationStateInitialized.Add(this, &ButtonNavStateHelper::UpdateState);
    _navService->NavigationStateChanged.Remove(this, &ButtonNavStateHelper::UpdateState);
    _navService->NavigationStateChanged.Add(this, &ButtonNavStateHelper::UpdateState);
}

void ButtonNavStateHelper::OnDestroy() {
    if (!_navService) return;
    _navService->NavigationStateInitialized.Remove(this, &ButtonNavStateHelper::UpdateState);
    _navService->NavigationStateChanged.Remove(this, &ButtonNavStateHelper::UpdateState);
}

void ButtonNavStateHelper::UpdateState() {
    if (!menuButton || !_navService) return;
    // With an empty list the button is never selected.
    const bool selected =
        std::find(selectedIn.begin(), selectedIn.end(), _navService->CurrentNavigationState()) != selectedIn.end();
    menuButton->ViewModel()->SetButtonState(selected ? ButtonState::Selected : ButtonState::Unselected);
}

}
