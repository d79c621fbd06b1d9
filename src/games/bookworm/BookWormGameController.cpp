/*
 * Passes the mini-game's init, start, pause and resume calls on to the bookworm game, running the
 * base controller's step first each time. Points earned in the game travel the other way, through
 * an event to ReportPoints.
 */
#include "games/bookworm/BookWormGameController.h"

#include "games/bookworm/BookwormDesigns.h"
#include "games/bookworm/BookwormGame.h"
#include "games/shared/ThemeScenery.h"

namespace Quillet::Games::Bookworm {

void BookWormGameController::InitGame(std::shared_ptr<GameInfo> info) {
    const bool playable = EnsureDifficulty(info.get());
    BasicGameController::InitGame(info);
    // Without a playable difficulty the base is still initialised, but the bookworm game is not.
    if (!playable || !_bookWormGame) return;
    const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
    if (_scenery) _scenery->Dress(Shared::FindThemedDesign(DESIGN_GAME, designId));
    // Both handlers are added before the game's InitGame, so events raised during that call reach
    // them.
    _bookWormGame->initialized.Add(this, &BookWormGameController::ReportReady);
    _bookWormGame->pointsEarned.Add(this, &BookWormGameController::OnPointsEarned);
    _bookWormGame->InitGame(designId, info->SelectedDifficulty->id);
}

void BookWormGameController::StartGame() {
    BasicGameController::StartGame();
    if (_bookWormGame) _bookWormGame->StartGame();
}

void BookWormGameController::PauseGame() {
    BasicGameController::PauseGame();
    if (_bookWormGame) _bookWormGame->PauseGame();
}

void BookWormGameController::ResumeGame() {
    BasicGameController::ResumeGame();
    if (_bookWormGame) _bookWormGame->ResumeGame();
}

void BookWormGameController::OnPointsEarned(int points, Engine::Vec3 position) { ReportPoints(points, position); }

}
