/*
 * Connects the shared game controller's lifecycle to the word grid: each call runs the base
 * version first and is then passed on to the game, if there is one. Points come back the other
 * way, through an event that ends in ReportPoints.
 */
#include "games/wordgrid/WordGridGameController.h"

#include "games/wordgrid/WordGridGame.h"

namespace Quillet::Games::WordGrid {

void WordGridGameController::InitGame(std::shared_ptr<GameInfo> info) {
    BasicGameController::InitGame(info);
    if (!info) return;
    if (!info->SelectedDifficulty) info->SelectedDifficulty = GameDifficulty{1, "", DEFAULT_TIME_LIMIT};
    currentTime = info->SelectedDifficulty->timeLimit;
    if (!_wordGridGame) return;
    const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
    // Both listeners go on before the game's own InitGame, because that call raises `initialized`;
    // added after it, they could miss the event.
    _wordGridGame->initialized.Add(this, &WordGridGameController::ReportReady);
    _wordGridGame->pointsEarned.Add(this, &WordGridGameController::OnPointsEarned);
    _wordGridGame->InitGame(designId, info->SelectedDifficulty->id);
}

void WordGridGameController::StartGame() {
    BasicGameController::StartGame();
    if (_wordGridGame) _wordGridGame->StartGame();
}

void WordGridGameController::PauseGame() {
    BasicGameController::PauseGame();
    if (_wordGridGame) _wordGridGame->PauseGame();
}

void WordGridGameController::ResumeGame() {
    BasicGameController::ResumeGame();
    if (_wordGridGame) _wordGridGame->ResumeGame();
}

void WordGridGameController::OnPointsEarned(int points, Engine::Vec3 position) { ReportPoints(points, position); }

}
