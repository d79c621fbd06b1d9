/*
 * Switches a page between three tabs: SetState plays the sound and changes the view model, and
 * ViewModelUpdated carries the active tab over to the buttons and panels.
 */
#include "ui/menus/AboutNavView.h"

#include "core/NavigationService.h"
#include "engine/core/GameObject.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::UI {

void AboutNavView::Construct(Services::NavigationService& navService, Engine::AudioManager& audio) {
    _navService = &navService;
    _audio = &audio;
}

void AboutNavView::SetState(AboutTab tab) {
    PlaySwitch(_audio);
    ViewModel()->SetActiveTab(tab);
}

void AboutNavView::ViewModelUpdated() {
    // The enum value doubles as the array index: ParentalInfo is 1, so button 1 is selected and
    // panel 1 shown, while 0 and 2 are switched off.
    const int active = static_cast<int>(ViewModel()->ActiveTab());
    for (int i = 0; i < 3; ++i) {
        if (tabButtons[i])
            tabButtons[i]->ViewModel()->SetButtonState(i == active ? ButtonState::Selected : ButtonState::Unselected);
        if (tabPanels[i]) tabPanels[i]->SetActive(i == active);
    }
}

void AboutNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToGameSelection(true);
}

}
