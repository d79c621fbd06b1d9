/*
 * Prepares a game for play by settling its difficulty first and its theme second. InitGame fills
 * in a missing selection, lets the base class take the record and gives up with a logged error if
 * there is still no record or difficulty. SetTheme is therefore reached from here only with both
 * present.
 */
#include "core/GraphicalGameController.h"

#include "engine/core/Log.h"

namespace Quillet::Games {

void GraphicalGameController::InitGame(std::shared_ptr<GameInfo> info) {
    // A run needs a difficulty for its clock, its content and its score table: the easiest one serves.
    if (info && !info->SelectedDifficulty && !info->difficulties.empty()) {
        Engine::Log::Error("{0}: \"{1}\" was started without a selected difficulty; it plays \"{2}\"",
                           gameObject().name(), info->id, info->difficulties.front().name);
        // Writes into the shared record, so its other holders see this choice as well.
        info->SelectedDifficulty = info->difficulties.front();
    }
    AbstractGameController::InitGame(info);
    if (!gameInfo) {
        Engine::Log::Error("{0}: InitGame without a catalogue record", gameObject().name());
        return;
    }
    if (!gameInfo->SelectedDifficulty) {
        Engine::Log::Error("{0}: \"{1}\" has no difficulty to play; it is not set up", gameObject().name(),
                           gameInfo->id);
        return;
    }
    // Runs before SetTheme, so an override of that can already read currentDifficulty.
    SetDifficulty(gameInfo->SelectedDifficulty->id);
    SetTheme(gameInfo->CurrentTheme);
}

void GraphicalGameController::SetDifficulty(std::int32_t difficultyId) {
    if (!gameInfo) return;
    if (auto difficulty = gameInfo->GetGameDifficultyById(difficultyId)) currentDifficulty = std::move(difficulty);
}

}
