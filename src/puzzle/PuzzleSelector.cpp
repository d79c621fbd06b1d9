#include "puzzle/PuzzleSelector.h"

#include "core/AppInfoService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/NavigationParameters.h"
#include "navigation/ParameterKeys.h"
#include "puzzle/PuzzleDataManager.h"
#include "ui/menus/MenuSounds.h"

#include <algorithm>

namespace Quillet::Puzzle {

void PuzzleSelector::Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo,
                               Services::NavigationService* navService) {
    _puzzles = &puzzles;
    _appInfo = &appInfo;
    _navService = navService;
    // Handlers of a destroyed component stop by themselves, so there is nothing to take back later.
    _appInfo->HighscoresDeleted.Remove(this, &PuzzleSelector::UpdatePuzzleButtons);
    _appInfo->HighscoresDeleted.Add(this, &PuzzleSelector::UpdatePuzzleButtons);
}

void PuzzleSelector::Setup(std::vector<PuzzleButtonParts> buttons) { _buttons = std::move(buttons); }

void PuzzleSelector::UpdatePuzzleButtons() {
    // A theme without a container leaves the last one found in place, so the error below appears
    // only when none was ever found.
    if (const PuzzleInfoContainer* container = _puzzles->Container(_appInfo->CurrentTheme())) _current = container;
    if (!_current) {
        Engine::Log::Error("Theme could not be found!");
        return;
    }
    // Taken from the container being shown, which may belong to an earlier theme than the current
    // one.
    const Theme theme = _current->theme;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        PuzzleButtonParts& parts = _buttons[i];
        // With three buttons and two puzzles the third button is hidden; puzzles beyond the number
        // of buttons do not appear.
        const bool shown = i < _current->puzzles.size();
        if (parts.button) parts.button->gameObject().SetActive(shown);
        if (!shown) continue;
        const PuzzleInfo& info = _current->puzzles[i];
        const bool locked = _puzzles->IsLocked(info.id);
        if (parts.image)
            parts.image->SetSprite(_puzzles->IsSolved(info.id) ? _puzzles->GetImage(info.id, theme)
                                                               : _puzzles->GetPreviewImage(info.id, theme));
        if (parts.whiteout) parts.whiteout->SetActive(locked);
        if (parts.lockButton) parts.lockButton->gameObject().SetActive(locked);
        if (parts.checkmark) parts.checkmark->SetActive(_puzzles->IsComplete(info.id));
        // No answer from the store counts as no new piece.
        if (parts.newPiece) parts.newPiece->SetActive(_puzzles->IsNewPieceIn(info.id).value_or(false));
        if (parts.label) parts.label->SetText(info.title);
        if (parts.progress)
            if (const PieceStates* states = _puzzles->GetPieceStates(info.id))
                parts.progress->SetText(ProgressText(*states));
        const std::int32_t id = info.id;
        for (Engine::Button* button : {parts.button, parts.lockButton}) {
            if (!button) continue;
            // Without this each refresh would add one more handler and keep those of puzzles shown
            // before. Card and lock share one handler, since GoToPuzzle checks the lock itself.
            button->onClick.Clear();
            button->onClick.Add(this, [this, id] { GoToPuzzle(id); });
        }
    }
}

// Loose and placed pieces both count as earned: 4 placed, 3 loose and 8 hidden give "7 von 15
// Teilen". With all 15 earned and one still loose it reads "15 von 15 Teilen", as "Fertig!" needs
// every piece placed.
std::string PuzzleSelector::ProgressText(const PieceStates& states) {
    if (std::ranges::all_of(states, [](std::int32_t s) { return s == PIECE_PLACED; })) return "Fertig!";
    const auto earned = std::ranges::count_if(states, [](std::int32_t s) { return s > PIECE_HIDDEN; });
    return std::to_string(earned) + " von " + std::to_string(PieceCount) + " Teilen";
}

void PuzzleSelector::OnShown() {
    // Lifts the block GoToPuzzle set on leaving; otherwise the buttons would stay dead after
    // coming back.
    _chosen = false;
    UpdatePuzzleButtons();
}

void PuzzleSelector::GoToPuzzle(std::int32_t puzzleId) {
    if (_chosen) return;
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    UI::PlaySwitch(audio);
    if (_puzzles->IsLocked(puzzleId)) {
        if (audio) {
            // Running speech is cut off first so that it does not overlap the locked cue.
            audio->StopCategory(AudioCues::SPEECH);
            audio->Play(AudioCues::PUZZLE_LOCKED);
        }
        return;
    }
    if (_navService) {
        // Set only when navigation is about to start, so a second tap cannot navigate twice while
        // a locked puzzle can still be tapped again.
        _chosen = true;
        auto parameters = std::make_shared<Brambly::Library::Navigation::NavigationParameters>();
        parameters->Add(Brambly::Library::Navigation::ParameterKeys::PUZZLE_ID, puzzleId);
        _navService->NavigateToPuzzle(std::move(parameters));
    }
    // The store is updated before the app info is told, because the footer dot rereads the store
    // when a seen piece is announced.
    _puzzles->SeenPieceIn(puzzleId);
    _appInfo->SawNewPuzzlePiece();
    UpdatePuzzleButtons();
}

}
