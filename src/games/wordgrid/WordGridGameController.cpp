/*
 * Passes the mini-game life cycle on to the grid game, running the base controller's step first
 * each time, and hands the points the game reports back through ReportPoints.
 */
#include "games/wordgrid/WordGridGameController.h"

#include "games/shared/ThemeScenery.h"
#include "games/wordgrid/WordGridDesigns.h"
#include "games/wordgrid/WordGridGame.h"

namespace Quillet::Games::WordGrid {

void WordGridGameController::InitGame(std::shared_ptr<GameInfo> info) {
    const bool playable = EnsureDifficulty(info.get());
    BasicGameController::InitGame(info);
    // The base is initialised even when no difficulty could be ensured; only the grid game's part
    // is skipped then.
    if (!playable || !_wordGridGame) return;
    const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
    if (_scenery) _scenery->Dress(Shared::FindThemedDesign(DESIGN_GAME, designId));
    // Both handlers are attached before the game's InitGame, since an event raised during that
    // call would otherwise reach nobody.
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
