#include "ui/menus/HelpNavView.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "navigation/Panel.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"
#include "ui/speech/HelpPageAudioController.h"

namespace Quillet::UI {

using Brambly::Library::Navigation::NavigationDirection;

void HelpNavView::ShowHelp() {
    // The page shown last time stays hidden, so it does not start speaking when the dialog appears.
    for (const auto& page : pages)
        if (page) page->Hide(false, NavigationDirection::Forward);
    if (mainPanel) mainPanel->Show(true, NavigationDirection::Forward);
    ShowMenu();
}

void HelpNavView::ShowPage(Page page) {
    PlaySwitch(_audio);
    for (int i = 0; i < 2; ++i) {
        const bool shown = i == page;
        if (pages[i]) {
            // A page that is shown already speaks again from the start when its tab is tapped.
            if (shown && pages[i]->gameObject().activeInHierarchy() && pageSpeakers[i]) pageSpeakers[i]->Speak();
            if (shown)
                pages[i]->Show(true, NavigationDirection::Forward);
            else
                pages[i]->Hide(false, NavigationDirection::Forward);
        }
        if (tabs[i]) tabs[i]->ViewModel()->SetButtonState(shown ? ButtonState::Selected : ButtonState::Unselected);
    }
}

void HelpNavView::Close() {
    PlaySwitch(_audio);
    // At once, not when the fade has ended.
    for (const auto& speaker : pageSpeakers)
        if (speaker) speaker->Silence();
    if (mainPanel) mainPanel->Hide(true, NavigationDirection::Forward);
}

}
