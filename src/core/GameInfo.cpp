/*
 * Searches a record's difficulties and themes from front to back; a difficulty is returned as a
 * copy, so changing it leaves the record alone.
 */
#include "core/GameInfo.h"

#include <algorithm>

namespace Quillet {

std::optional<GameDifficulty> GameInfo::GetGameDifficultyById(std::int32_t difficultyId) const {
    for (const auto& difficulty : difficulties)
        if (difficulty.id == difficultyId) return difficulty;
    return std::nullopt;
}

bool GameInfo::IsOfferedIn(Theme theme) const { return std::find(themes.begin(), themes.end(), theme) != themes.end(); }

}
