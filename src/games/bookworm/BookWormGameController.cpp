/*
 * Connects the bookworm game to the shared controller: InitGame settles difficulty and time limit
 * and passes the design on, start, pause and resume run the base step before the game's own, and
 * earned points go back through ReportPoints.
 */
#include "games/bookworm/BookWormGameController.h"

#include "games/bookworm/BookwormGame.h"

namespace Quillet::Games::Bookworm {

void BookWormGameController::InitGame(std::shared_ptr<GameInfo> info) {
    BasicGameController::InitGame(info);
    if (!info) return;
    // Written into the shared record, so its other holders see the default too.
    if (!info->SelectedDifficulty) info->SelectedDifficulty = GameDifficulty{1, "", DEFAULT_TIME_LIMIT};
    currentTime = info->SelectedDifficulty->timeLimit;
    if (!_bookWormGame) return;
    const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
    // Handlers are attached before the game's InitGame, so events raised during that call are
    // heard.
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
