/*
 * Prepares a game's difficulty and theme from its record once the base class has initialized.
 */
#include "core/GraphicalGameController.h"

namespace Quillet::Games {

void GraphicalGameController::InitGame(std::shared_ptr<GameInfo> info) {
    const bool playable = EnsureDifficulty(info.get());
    AbstractGameController::InitGame(info);
    // Without a playable difficulty, setup stops here, because the next line dereferences
    // SelectedDifficulty and must not run on an empty one.
    if (!playable) return;
    SetDifficulty(gameInfo->SelectedDifficulty->id);
    SetTheme(gameInfo->CurrentTheme);
}

std::string GraphicalGameController::SelectedDesignId() const {
    return gameInfo && gameInfo->SelectedGraphicDesign ? gameInfo->SelectedGraphicDesign->id : std::string();
}

void GraphicalGameController::SetDifficulty(std::int32_t difficultyId) {
    if (!gameInfo) return;
    if (auto difficulty = gameInfo->GetGameDifficultyById(difficultyId)) currentDifficulty = std::move(difficulty);
}

}
