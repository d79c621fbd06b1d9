#include "ui/menus/HelpNavView.h"

#include "engine/audio/AudioManager.h"
#include "navigation/Panel.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::UI {

using Brambly::Library::Navigation::NavigationDirection;

void HelpNavView::ShowHelp() {
    if (mainPanel) mainPanel->Show(true, NavigationDirection::Forward);
    ShowMenu();
}

void HelpNavView::ShowPage(Page page) {
    PlaySwitch(_audio);
    for (int i = 0; i < 2; ++i) {
        const bool shown = i == page;
        if (pages[i]) {
            if (shown)
                pages[i]->Show(true, NavigationDirection::Forward);
            else
                pages[i]->Hide(false, NavigationDirection::Forward);
        }
        if (tabs[i]) tabs[i]->ViewModel()->SetButtonState(shown ? ButtonState::Selected : ButtonState::Unselected);
    }
    _speech.Stop();
    if (!_audio) return;
    _audio->StopCategory(SPEECH);
    if (!pageAudio[page].empty()) _speech = _audio->Play(pageAudio[page]);
}

void HelpNavView::Close() {
    PlaySwitch(_audio);
    _speech.Stop();
    if (mainPanel) mainPanel->Hide(true, NavigationDirection::Forward);
}

}
