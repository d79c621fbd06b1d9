/*
 * Shows a spoken question and, on consent, deletes the grade's progress and clears the dots.
 * Construct has to supply the services first; without them the panel still opens and closes, but
 * nothing is deleted.
 */
#include "results/DialogDeleteScoresNavView.h"

#include "core/AppInfoService.h"
#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"
#include "navigation/Panel.h"
#include "results/ResultRewards.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::Results {

using Brambly::Library::Navigation::NavigationDirection;

void DialogDeleteScoresNavView::Construct(Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles,
                                          Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _puzzles = &puzzles;
    _audio = &audio;
}

void DialogDeleteScoresNavView::ShowDialog() {
    if (panel) panel->Show(true, NavigationDirection::Forward);
    if (!_audio) return;
    // Ends speech that is still running, so it does not talk over the question.
    _audio->StopCategory(AudioCues::SPEECH);
    // The handle is kept so that OnCancel can cut the question short.
    _prompt = _audio->Play(AudioCues::DELETE_ALL);
}

void DialogDeleteScoresNavView::OnDeleteAll() {
    UI::PlaySwitch(_audio);
    if (_appInfo && _puzzles) DeleteGradeProgress(*_appInfo, *_puzzles);
    for (const Engine::Ref<UI::MenuButtonView>& button : dotButtons)
        if (button) button->ViewModel()->SetDotState(UI::DotState::Off);
    // Closing after the deletion takes the same way as cancelling.
    OnCancel();
}

void DialogDeleteScoresNavView::OnCancel() {
    _prompt.Stop();
    UI::PlaySwitch(_audio);
    if (panel) panel->Hide(true, NavigationDirection::Forward);
}

}
