/*
 * Runs the choice of a grade, with the current theme of the app info service standing for the
 * choice. A tapped grade button writes its theme there, and the buttons and the confirm look
 * refresh on ThemeChanged. The screen speaks its greeting when navigated to, and also from a short
 * delayed routine once the navigation state is initialized; leaving the screen calls both off. The
 * services must be handed over before Awake, which skips the subscriptions while they are null.
 */
#include "ui/menus/GradeSelectionNavView.h"

#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::UI {

void GradeButton::Construct(Services::AppInfoService& appInfo, Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _audio = &audio;
}

void GradeButton::Awake() {
    if (_appInfo) _appInfo->ThemeChanged.Add(this, &GradeButton::UpdateSelection);
}

void GradeButton::OnDestroy() {
    if (_appInfo) _appInfo->ThemeChanged.Remove(this, &GradeButton::UpdateSelection);
}

void GradeButton::UpdateSelection() {
    if (!menuButton || !_appInfo) return;
    menuButton->ViewModel()->SetButtonState(_appInfo->CurrentTheme() == theme ? ButtonState::Selected
                                                                              : ButtonState::Unselected);
}

void GradeButton::OnClick() {
    PlaySwitch(_audio);
    // Sets only the shared theme. The looks of this button and of the one chosen before change in
    // UpdateSelection, when ThemeChanged is raised.
    if (_appInfo) _appInfo->SetCurrentTheme(theme);
}

void GradeSelectionNavView::Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                                      Services::DialogService& dialogs, Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _navService = &navService;
    _dialogs = &dialogs;
    _audio = &audio;
}

void GradeSelectionNavView::Awake() {
    if (_appInfo) _appInfo->ThemeChanged.Add(this, &GradeSelectionNavView::UpdateButton);
    if (_navService) _navService->NavigationStateInitialized.Add(this, &GradeSelectionNavView::CheckSavedTheme);
}

void GradeSelectionNavView::Start() {
    ViewBase::Start();
    UpdateButton();
}

void GradeSelectionNavView::OnDestroy() {
    if (_appInfo) _appInfo->ThemeChanged.Remove(this, &GradeSelectionNavView::UpdateButton);
    if (_navService) _navService->NavigationStateInitialized.Remove(this, &GradeSelectionNavView::CheckSavedTheme);
    ViewBase::OnDestroy();
}

// A choice counts only when a button on this screen carries the current theme, so an empty button
// list or a theme without a button keeps confirming blocked.
bool GradeSelectionNavView::GradeChosen() const {
    if (!_appInfo) return false;
    for (const auto& grade : gradeButtons)
        if (grade && grade->theme == _appInfo->CurrentTheme()) return true;
    return false;
}

void GradeSelectionNavView::UpdateButton() {
    if (confirmLook) confirmLook->SetAlpha(GradeChosen() ? 1.0f : UNCHOSEN_ALPHA);
}

void GradeSelectionNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag) {
    if (!_audio) return;
    // Speech left over from another screen is ended first, so the greeting does not talk over it.
    _audio->StopCategory(AudioCues::SPEECH);
    _greeting = _audio->Play(AudioCues::GRADE_SELECTION);
}

void GradeSelectionNavView::OnNavigatedFrom(Brambly::Library::Navigation::NavigationBag) { StopGreeting(); }

void GradeSelectionNavView::StopGreeting() {
    // The greeting still waiting out its delay is called off too: the child has moved on.
    StopRoutine(_delayedGreeting);
    _delayedGreeting = {};
    _greeting.Stop();
}

void GradeSelectionNavView::CheckSavedTheme() {
    // Unsubscribes itself at once, so this check runs for the first initialization only.
    if (_navService) _navService->NavigationStateInitialized.Remove(this, &GradeSelectionNavView::CheckSavedTheme);
    if (_appInfo) Engine::Log::Info("Currently Selected: " + std::string(ThemeName(_appInfo->CurrentTheme())));
    // Ends a greeting that OnNavigatedTo has already begun. Otherwise GreetLater could find it
    // still playing after the half second and stay silent.
    if (_greeting.IsValid() && _audio) _audio->StopCategory(AudioCues::SPEECH);
    _delayedGreeting = StartRoutine(GreetLater());
}

Engine::Routine GradeSelectionNavView::GreetLater() {
    co_await Engine::WaitRealSeconds(GREETING_DELAY);
    // A prompt the child asked for in the meantime (help, the speaker) is not talked over.
    if (_audio && _navService && _audio->CountPlaying(AudioCues::SPEECH) == 0 &&
        _navService->CurrentNavigationState() == Services::NavigationService::NavigationState::GradeSelection)
        _greeting = _audio->Play(AudioCues::GRADE_SELECTION);
}

void GradeSelectionNavView::OnGradeConfirm() {
    PlaySwitch(_audio);
    if (!GradeChosen()) {
        // Needed besides stopping the category below: it also cancels a greeting still waiting out
        // its delay, which could otherwise start once the prompt has ended.
        StopGreeting();
        if (_audio) {
            _audio->StopCategory(AudioCues::SPEECH);
            _audio->Play(AudioCues::CHOOSE_GRADE);
        }
        return;
    }
    if (_navService) _navService->NavigateToGameSelection(true);
}

void GradeSelectionNavView::OnBackPressed() {
    if (_dialogs) _dialogs->ShowCloseAppDialog();
}

}
