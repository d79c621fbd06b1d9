#include "games/wordgrid/WordGridGameController.h"

#include "games/wordgrid/WordGridGame.h"

namespace Quillet::Games::WordGrid {

void WordGridGameController::InitGame(std::shared_ptr<GameInfo> info)
{
    BasicGameController::InitGame(info);
    if (!info) return;
    if (!info->SelectedDifficulty) info->SelectedDifficulty = GameDifficulty{1, "", DEFAULT_TIME_LIMIT};
    currentTime = info->SelectedDifficulty->timeLimit;
    if (!_wordGridGame) return;
    const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
    _wordGridGame->InitGame(
        designId, info->SelectedDifficulty->id, [this] { OnWordGridGameInitialzed(); },
        [this](int points) { OnAddPoints(points); },
        [this](int points, Engine::Vec3 position) { OnAddPointsAtPosition(points, position); });
}

void WordGridGameController::StartGame()
{
    BasicGameController::StartGame();
    if (_wordGridGame) _wordGridGame->StartGame();
}

void WordGridGameController::PauseGame()
{
    BasicGameController::PauseGame();
    if (_wordGridGame) _wordGridGame->PauseGame();
}

void WordGridGameController::ResumeGame()
{
    BasicGameController::ResumeGame();
    if (_wordGridGame) _wordGridGame->ResumeGame();
}

void WordGridGameController::OnAddPoints(int points)
{
    scoreChangedEvent.Invoke(points);
}

void WordGridGameController::OnAddPointsAtPosition(int points, Engine::Vec3 position)
{
    scoreChangedAtPositionEvent.Invoke(points, position);
}

void WordGridGameController::OnWordGridGameInitialzed()
{
    InitGameFinished();
    gamePendingStartEvent.Invoke();
}

}
