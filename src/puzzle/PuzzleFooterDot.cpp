#include "puzzle/PuzzleFooterDot.h"

#include "core/AppInfoService.h"
#include "core/NavigationService.h"
#include "puzzle/PuzzleDataManager.h"
#include "ui/menus/MenuButtonView.h"

namespace Quillet::Puzzle {

void PuzzleFooterDot::Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo,
                                Services::NavigationService& navService) {
    _puzzles = &puzzles;
    _appInfo = &appInfo;
    // Handlers of a destroyed component stop by themselves.
    // The result screen raises the new-highscore flag right after it granted a piece.
    for (Engine::Event<>* event : {&appInfo.NewHighscoreChanged, &appInfo.NewPuzzlePieceSeen, &appInfo.ThemeChanged,
                                   &appInfo.HighscoresDeleted, &navService.NavigationStateChanged}) {
        // Taking the handler off first leaves it registered once even if Construct runs again.
        event->Remove(this, &PuzzleFooterDot::UpdateDot);
        event->Add(this, &PuzzleFooterDot::UpdateDot);
    }
}

void PuzzleFooterDot::Start() { UpdateDot(); }

void PuzzleFooterDot::UpdateDot() {
    // An event may arrive before the button is linked, which happens after the component is added,
    // so an incomplete dot does nothing.
    if (!puzzleButton || !_puzzles || !_appInfo) return;
    const bool fresh = _puzzles->HasNewPiece(_appInfo->CurrentTheme());
    puzzleButton->ViewModel()->SetDotState(fresh ? UI::DotState::Green : UI::DotState::Off);
}

}
