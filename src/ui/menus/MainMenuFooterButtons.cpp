/*
 * Turns taps on the footer into calls to the navigation, dialog and back button services, and
 * keeps the bar in step with the app's state. Awake subscribes the three refresh methods to the
 * theme, highscore and navigation events, Start runs each once for the state already in place, and
 * OnDestroy undoes the subscriptions. The refreshes take no arguments and read the current state
 * from the services, so they do not depend on which event came first. Construct has to come before
 * Awake, which skips a service that is still null.
 */
#include "ui/menus/MainMenuFooterButtons.h"

#include "core/AndroidBackButtonService.h"
#include "core/AppInfoService.h"
#include "core/AudioCues.h"
#include "core/DialogService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"
#include "ui/speech/MainMenuAudioButton.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

namespace {
using State = Services::NavigationService::NavigationState;
}

void MainMenuFooterButtons::Construct(Services::NavigationService& navService, Services::DialogService& dialogs,
                                      Services::AppInfoService& appInfo,
                                      Services::AndroidBackButtonService& backService, Engine::AudioManager& audio) {
    _navService = &navService;
    _dialogs = &dialogs;
    _appInfo = &appInfo;
    _backService = &backService;
    _audio = &audio;
}

void MainMenuFooterButtons::Awake() {
    if (_appInfo) {
        // Removing before adding keeps this at one subscription even if it was already there, so
        // one change does not refresh the dots twice.
        _appInfo->NewHighscoreChanged.Remove(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->NewHighscoreChanged.Add(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->ThemeChanged.Remove(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->ThemeChanged.Add(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->ThemeChanged.Add(this, &MainMenuFooterButtons::UpdateGradeIcon);
    }
    if (_navService) {
        _navService->NavigationStateChanged.Add(this, &MainMenuFooterButtons::OnNavigationStateChanged);
        // Both events lead to the same refresh, so the bar is also set when the navigation state
        // is first established, not only when it changes later.
        _navService->NavigationStateInitialized.Add(this, &MainMenuFooterButtons::OnNavigationStateChanged);
    }
}

void MainMenuFooterButtons::Start() {
    UpdateButtonDots();
    UpdateGradeIcon();
    OnNavigationStateChanged();
}

void MainMenuFooterButtons::OnDestroy() {
    if (_appInfo) {
        _appInfo->NewHighscoreChanged.Remove(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->ThemeChanged.Remove(this, &MainMenuFooterButtons::UpdateButtonDots);
        _appInfo->ThemeChanged.Remove(this, &MainMenuFooterButtons::UpdateGradeIcon);
    }
    if (_navService) {
        _navService->NavigationStateChanged.Remove(this, &MainMenuFooterButtons::OnNavigationStateChanged);
        _navService->NavigationStateInitialized.Remove(this, &MainMenuFooterButtons::OnNavigationStateChanged);
    }
}

void MainMenuFooterButtons::UpdateButtonDots() {
    // Without the service this is false, so the dot is switched off rather than left as it was.
    const bool newHighscore = _appInfo && _appInfo->NewHighscoreAvailableForCurrentTheme();
    if (highscoreButton) highscoreButton->ViewModel()->SetDotState(newHighscore ? DotState::Green : DotState::Off);
}

void MainMenuFooterButtons::UpdateGradeIcon() {
    // With no grade chosen there is no picture to look up, and the button keeps the icon it has.
    if (!gradeButton || !_appInfo || _appInfo->CurrentTheme() == Theme::None) return;
    gradeButton->ViewModel()->SetIconSprite(
        MenuArt::PackedSprite("Textures/UI/Grade_" + std::string(ThemeName(_appInfo->CurrentTheme()))));
}

void MainMenuFooterButtons::OnNavigationStateChanged() {
    // Undefined matches none of the states tested below, so without a navigation service the back
    // button and the speaker are both hidden.
    const State state = _navService ? _navService->CurrentNavigationState() : State::Undefined;
    if (backButton) {
        // Invisible but still in the layout, and not taking taps while invisible.
        auto* group = backButton->GetComponent<Engine::CanvasGroup>();
        // The group is added on the first refresh that finds none; later refreshes find it again
        // and only change its values.
        if (!group) group = backButton->gameObject().AddComponent<Engine::CanvasGroup>();
        const bool shown = state == State::GameSelection;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
        if (shown) backButton->ViewModelUpdated();
    }
    // Also on the puzzle screens, whose spoken help a child who cannot read yet needs as much.
    if (speakerButton)
        speakerButton->gameObject().SetActive(state == State::GameSelection || state == State::HighScores ||
                                              state == State::Puzzle);
}

// `stopIntros` ends the GAME_INTROS category alone; speech in other categories is not stopped
// here.
void MainMenuFooterButtons::Click(bool stopIntros) {
    if (stopIntros && _audio) _audio->StopCategory(AudioCues::GAME_INTROS);
    PlaySwitch(_audio);
}

void MainMenuFooterButtons::OnHome() {
    // Passes false, so a running game introduction plays on, unlike with the buttons that lead to
    // the other screens.
    Click(false);
    if (_navService) _navService->NavigateToGameSelection(true);
}

void MainMenuFooterButtons::OnBackToGradeSelection() {
    Click(true);
    if (_navService) _navService->NavigateToGradeSelection();
}

void MainMenuFooterButtons::OnHighscore() {
    Click(true);
    if (_navService) _navService->NavigateToHighscoreOverview();
}

void MainMenuFooterButtons::OnPuzzle() {
    Click(true);
    if (_navService) _navService->NavigateToPuzzleOverview();
}

void MainMenuFooterButtons::OnHelp() {
    Click(true);
    if (_dialogs) _dialogs->ShowHelp();
}

void MainMenuFooterButtons::OnAbout() {
    Click(true);
    if (_navService) _navService->NavigateToAbout();
}

void MainMenuFooterButtons::OnBack() {
    Click(true);
    // Names no target of its own: the tap goes to the back button service, so whatever handles
    // back there decides where it leads.
    if (_backService) _backService->HandleBackButtonPressFromUI();
}

void MainMenuFooterButtons::OnSpeaker() {
    // The speaker decides what to stop: a second press ends its own introduction instead of restarting it.
    PlaySwitch(_audio);
    if (speaker) speaker->OnClick();
}

}
