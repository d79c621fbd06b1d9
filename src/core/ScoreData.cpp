#include "core/ScoreData.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <limits>

namespace Quillet {

namespace {

// What a stored value holds, and whether every part of it could be read.
struct StoredTable {
    std::vector<ScoreEntry> entries;
    bool whole = true;
};

std::optional<ScoreEntry> ReadEntry(const nlohmann::json& item)
{
    if (!item.is_object()) return std::nullopt;
    const auto points = item.find("scorePoints");
    if (points == item.end() || !points->is_number_integer()) return std::nullopt;
    const auto value = points->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    ScoreEntry entry;
    entry.scorePoints = static_cast<std::int32_t>(value);
    const auto name = item.find("name");
    entry.name = name != item.end() && name->is_string() ? name->get<std::string>() : ScoreEntry::NO_NAME;
    const auto stamp = item.find("timeStamp");
    if (stamp != item.end() && stamp->is_string()) {
        if (auto parsed = Engine::DateTime::Parse(stamp->get<std::string>())) entry.timeStamp = *parsed;
    }
    return entry;
}

bool IsWhole(const nlohmann::json& item)
{
    const auto name = item.find("name");
    const auto stamp = item.find("timeStamp");
    return name != item.end() && name->is_string() && stamp != item.end() && stamp->is_string()
           && Engine::DateTime::Parse(stamp->get<std::string>()).has_value();
}

StoredTable ReadTable(const Engine::KeyValueStore& store, const std::string& key)
{
    StoredTable table;
    if (!store.HasKey(key)) return table;
    const std::string text = store.GetString(key);
    std::optional<nlohmann::json> json = Engine::Json::Parse(text, key);
    if (!json || !json->is_array()) {
        Engine::Log::Error("ScoreData: the table \"{0}\" is no list of scores; it reads as empty", key);
        table.whole = false;
        return table;
    }
    for (const nlohmann::json& item : *json) {
        std::optional<ScoreEntry> entry = ReadEntry(item);
        table.whole = table.whole && entry && IsWhole(item);
        if (entry) table.entries.push_back(std::move(*entry));
    }
    if (!table.whole) Engine::Log::Warning("ScoreData: the table \"{0}\" has entries that cannot be read", key);
    return table;
}

// Copies the value under a key that no other value holds, so a later write cannot lose it.
void KeepAside(Engine::KeyValueStore& store, const std::string& key)
{
    const std::string base = key + ".unreadable";
    std::string aside = base;
    for (int n = 2; store.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
    store.SetString(aside, store.GetString(key));
    Engine::Log::Warning("ScoreData: the unreadable table \"{0}\" is kept as \"{1}\"", key, aside);
}

nlohmann::json ToJson(const std::vector<ScoreEntry>& entries)
{
    nlohmann::json list = nlohmann::json::array();
    for (const ScoreEntry& entry : entries) {
        list.push_back({{"name", entry.name}, {"scorePoints", entry.scorePoints}, {"timeStamp", entry.timeStamp}});
    }
    return list;
}

}

std::optional<std::string> ScoreData::TableKey(const GameInfo& gameInfo, Theme theme, std::int32_t difficultyId)
{
    if (gameInfo.graphicDesigns.empty()) return std::nullopt;
    return "scores_" + gameInfo.graphicDesigns.front().id + "_" + std::string(ThemeName(theme)) + "_"
           + std::to_string(difficultyId);
}

std::optional<std::string> ScoreData::TableKey(const GameInfo* gameInfo, Theme theme)
{
    if (!gameInfo || !gameInfo->SelectedDifficulty) return std::nullopt;
    return TableKey(*gameInfo, theme, gameInfo->SelectedDifficulty->id);
}

std::vector<ScoreEntry> ScoreData::GetScoreList(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                Theme theme)
{
    const std::optional<std::string> key = TableKey(gameInfo, theme);
    return key ? ReadTable(store, *key).entries : std::vector<ScoreEntry>{};
}

std::optional<ScoreEntry> ScoreData::GetHighestScore(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                     Theme theme)
{
    std::vector<ScoreEntry> table = GetScoreList(store, gameInfo, theme);
    if (table.empty()) return std::nullopt;
    return std::move(table.front());
}

void ScoreData::AddScore(Engine::KeyValueStore& store, const GameInfo* gameInfo, const ScoreEntry& entry, Theme theme)
{
    const std::optional<std::string> key = TableKey(gameInfo, theme);
    if (!key) return;
    StoredTable table = ReadTable(store, *key);
    if (!table.whole) KeepAside(store, *key);
    table.entries.push_back(entry);
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.scorePoints > b.scorePoints; });
    store.SetString(*key, Engine::Json::Dump(ToJson(table.entries)));
}

void ScoreData::DeleteAllScores(Engine::KeyValueStore& store, const std::vector<std::shared_ptr<GameInfo>>& allGames,
                                Theme theme)
{
    for (const auto& game : allGames) {
        if (!game) continue;
        for (const auto& difficulty : game->difficulties) {
            if (const auto key = TableKey(*game, theme, difficulty.id)) store.DeleteKey(*key);
        }
    }
}

std::string ScoreData::LastUsedName(const Engine::KeyValueStore& store)
{
    return store.GetString(LAST_USED_NAME_KEY);
}

void ScoreData::SetLastUsedName(Engine::KeyValueStore& store, std::string_view name)
{
    store.SetString(LAST_USED_NAME_KEY, name);
}

std::int32_t ScoreData::NewPlace(const std::vector<ScoreEntry>& table, std::int32_t score)
{
    return static_cast<std::int32_t>(
        std::count_if(table.begin(), table.end(), [score](const ScoreEntry& entry) { return entry.scorePoints >= score; }));
}

}
