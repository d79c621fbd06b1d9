#pragma once

#include "core/GameInfo.h"
#include "core/Theme.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class KeyValueStore;
}

namespace Quillet {

// The highscore tables in the key-value store, one per game design, theme and difficulty.
class ScoreData {
public:
    // "scores_" + first design id + "_" + theme name + "_" + difficulty id.
    static std::string TableKey(const GameInfo& gameInfo, Theme theme, std::int32_t difficultyId);
    // Removes the table of every game at every one of its difficulties for this theme only.
    static void DeleteAllScores(Engine::KeyValueStore& store, const std::vector<std::shared_ptr<GameInfo>>& allGames,
                                Theme theme);
};

}
