#pragma once

#include "core/GameInfo.h"
#include "core/ScoreEntry.h"
#include "core/Theme.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class KeyValueStore;
}

namespace Quillet {

// The highscore tables in the key-value store, one per game design, theme and difficulty, each a compact
// JSON array sorted by points, highest first; equal points keep the older entry first.
class ScoreData {
public:
    static constexpr const char* LAST_USED_NAME_KEY = "lastUsedScoreName";

    // "scores_" + first design id + "_" + theme name + "_" + difficulty id; none for a record without a
    // design, which has no table.
    static std::optional<std::string> TableKey(const GameInfo& gameInfo, Theme theme, std::int32_t difficultyId);
    // The key of the record's selected difficulty; none without a record, a difficulty or a design.
    static std::optional<std::string> TableKey(const GameInfo* gameInfo, Theme theme);

    // In stored order; empty when there is no table. Entries whose points cannot be read are left out.
    static std::vector<ScoreEntry> GetScoreList(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                Theme theme);
    static std::optional<ScoreEntry> GetHighestScore(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                     Theme theme);
    // Adds the entry behind every stored one with as many points or more, and writes the table back. A
    // stored value that is no list, or holds entries without readable points, is first kept aside under a
    // key of its own, so the rewrite loses nothing.
    static void AddScore(Engine::KeyValueStore& store, const GameInfo* gameInfo, const ScoreEntry& entry, Theme theme);
    // Gives the stored entry equal to `entry` (points, name and time) the name `name`, and writes the table
    // back; false, with nothing written, when the table holds no such entry.
    static bool RenameScore(Engine::KeyValueStore& store, const GameInfo* gameInfo, const ScoreEntry& entry,
                            std::string_view name, Theme theme);
    // Removes the table of every game at every one of its difficulties for this theme only.
    static void DeleteAllScores(Engine::KeyValueStore& store, const std::vector<std::shared_ptr<GameInfo>>& allGames,
                                Theme theme);

    // The text of the name field at the last submission, possibly empty.
    static std::string LastUsedName(const Engine::KeyValueStore& store);
    static void SetLastUsedName(Engine::KeyValueStore& store, std::string_view name);

    // The number of entries with `score` points or more: the new entry's 0-based place.
    static std::int32_t NewPlace(const std::vector<ScoreEntry>& table, std::int32_t score);
};

}
