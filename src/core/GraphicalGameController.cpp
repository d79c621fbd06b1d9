#include "core/GraphicalGameController.h"

#include "engine/core/Log.h"

namespace Quillet::Games {

void GraphicalGameController::InitGame(std::shared_ptr<GameInfo> info)
{
    AbstractGameController::InitGame(info);
    if (!gameInfo) {
        Engine::Log::Error("{0}: InitGame without a catalogue record", gameObject().name());
        return;
    }
    if (gameInfo->SelectedDifficulty) SetDifficulty(gameInfo->SelectedDifficulty->id);
    else Engine::Log::Error("{0}: \"{1}\" was started without a selected difficulty", gameObject().name(), gameInfo->id);
    SetTheme(gameInfo->CurrentTheme);
}

void GraphicalGameController::SetDifficulty(std::int32_t difficultyId)
{
    if (!gameInfo) return;
    if (auto difficulty = gameInfo->GetGameDifficultyById(difficultyId)) currentDifficulty = std::move(difficulty);
}

}
