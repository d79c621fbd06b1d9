/*
 * Turns the taps on a pause panel into calls to the game and navigation services, each with a
 * click sound. Restart is the one action that spans time: it raises _awaitsRestart, under which
 * the button handlers return early, and GameSetupDone later ends the wait and closes the panel.
 */
#include "ui/game/PauseMenuNavView.h"

#include "core/AudioCues.h"
#include "core/GameService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "navigation/Panel.h"

namespace Quillet::UI {

void PauseMenuNavView::Construct(Services::GameService& gameService, Services::NavigationService& navService,
                                 Engine::AudioManager* audio) {
    _gameService = &gameService;
    _navService = &navService;
    _audio = audio;
}

void PauseMenuNavView::ShowPauseMenu() {
    Click();
    if (panel) {
        // Lifts the lock that a previous restart put on the panel.
        panel->SetInteractable(true);
        panel->Show();
    }
}

void PauseMenuNavView::OnCancel() {
    if (_awaitsRestart) return;
    Click();
    if (panel) panel->Hide();
    if (_gameService) _gameService->PauseGame(false);
}

void PauseMenuNavView::OnRestart() {
    if (_awaitsRestart) return;
    Click();
    // Subscribes before Restart is called, so a set-up that completes within that call is not
    // missed.
    PrepareCancelAfterRestart();
    if (_gameService) _gameService->Restart();
}

void PauseMenuNavView::OnHighscore() {
    if (_awaitsRestart) return;
    Click();
    if (_gameService) _gameService->ShowHighscoresInPause();
}

void PauseMenuNavView::OnHome() {
    if (_awaitsRestart) return;
    Click();
    // Hides the panel and ends the pause before the game is unloaded.
    OnCancel();
    if (_gameService) _gameService->Unload();
}

void PauseMenuNavView::OnHelp() {
    if (_awaitsRestart) return;
    Click();
    if (_navService) _navService->NavigateToDifficultySelection();
}

void PauseMenuNavView::PrepareCancelAfterRestart() {
    // Without a service nothing would ever end the wait, so it is not begun.
    if (!_gameService) return;
    _awaitsRestart = true;
    if (panel) panel->SetInteractable(false);
    // Removing first keeps a single subscription if this is called twice.
    _gameService->GameSetupDone.Remove(this, &PauseMenuNavView::CancelAfterRestart);
    _gameService->GameSetupDone.Add(this, &PauseMenuNavView::CancelAfterRestart);
}

void PauseMenuNavView::CancelAfterRestart() {
    if (_gameService) _gameService->GameSetupDone.Remove(this, &PauseMenuNavView::CancelAfterRestart);
    // Cleared before OnCancel, which would otherwise return at once and leave the panel open and
    // the game paused.
    _awaitsRestart = false;
    OnCancel();
}

void PauseMenuNavView::Click() {
    if (Engine::AudioManager* audio = _audio ? _audio : Engine::AudioManager::Main()) audio->Play(AudioCues::SWITCH);
}

}
