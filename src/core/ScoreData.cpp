/*
 * Keeps highscore tables as JSON array text in a key-value store, one per game, theme and
 * difficulty, with the highest points first. Reading goes from TableKey through ReadTable to
 * ReadEntry and passes over items without readable points. AddScore has two ways: it splices the
 * new entry into the stored text when ScanEntries can locate all entries in order, and otherwise
 * parses, sorts and rewrites the table, after copying one with unreadable parts aside. Both ways
 * place a new entry behind those with equal points, which NewPlace matches.
 */
#include "core/ScoreData.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace Quillet {

namespace {

// Gives the points only when they are a JSON integer within 32 bits. 12.5 and "12" are refused,
// and so is 3000000000, which would not survive the cast below.
std::optional<std::int32_t> ReadPoints(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto points = item.find("scorePoints");
    if (points == item.end() || !points->is_number_integer()) return std::nullopt;
    const auto value = points->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Expects an item that ReadPoints has accepted, so it is known to be an object. A name that is
// missing or no string is treated as an empty one.
ScoreEntry ReadEntry(const nlohmann::json& item, std::int32_t points) {
    ScoreEntry entry;
    entry.scorePoints = points;
    const auto name = item.find("name");
    // A name written by another version or by hand is held to the rules of a typed one.
    entry.name = ScoreEntry::CleanName(name != item.end() && name->is_string() ? name->get<std::string>() : "");
    const auto stamp = item.find("timeStamp");
    // A missing or unparsable time stamp leaves the entry's default and does not cost the player
    // the score.
    if (stamp != item.end() && stamp->is_string()) {
        if (auto parsed = Engine::DateTime::Parse(stamp->get<std::string>())) entry.timeStamp = *parsed;
    }
    return entry;
}

// The stored items whose points can be read, each with its points, and whether nothing else was there.
struct StoredTable {
    // The original JSON stays beside the points so that a rewrite keeps fields this code does not
    // know.
    std::vector<std::pair<std::int32_t, nlohmann::json>> items;
    bool whole = true;
};

// Keeps the stored order. A missing key is an empty but whole table, while text that is no array
// is empty and not whole, which later makes AddScore keep a copy. Of two items with points 50 and
// "x", the first is returned and whole becomes false.
StoredTable ReadTable(const Engine::KeyValueStore& store, const std::string& key) {
    StoredTable table;
    if (!store.HasKey(key)) return table;
    std::optional<nlohmann::json> json = Engine::Json::Parse(store.GetString(key), key);
    if (!json || !json->is_array()) {
        Engine::Log::Error("ScoreData: the table \"{0}\" is no list of scores; it reads as empty", key);
        table.whole = false;
        return table;
    }
    table.items.reserve(json->size());
    for (nlohmann::json& item : *json) {
        if (std::optional<std::int32_t> points = ReadPoints(item))
            table.items.emplace_back(*points, std::move(item));
        else
            table.whole = false;
    }
    if (!table.whole) Engine::Log::Warning("ScoreData: the table \"{0}\" has entries without readable points", key);
    return table;
}

// Copies the value under a key that no other value holds, so a later write cannot lose it.
void KeepAside(Engine::KeyValueStore& store, const std::string& key) {
    // The first copy ends in ".unreadable"; if that key is taken the next tries are
    // ".unreadable-2", ".unreadable-3" and so on.
    const std::string base = key + ".unreadable";
    std::string aside = base;
    for (int n = 2; store.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
    store.SetString(aside, store.GetString(key));
    Engine::Log::Warning("ScoreData: the unreadable table \"{0}\" is kept as \"{1}\"", key, aside);
}

// Where each entry of a stored table lies in its text, with its points.
struct EntrySpan {
    std::int32_t points;
    // The span is half open: begin is at the opening brace and end one past the closing one. In
    // [{"scorePoints":50}] the entry spans 1 to 19.
    std::size_t begin;
    std::size_t end;
};

// Skips the four blanks JSON allows and returns the text's size when nothing else follows, so
// callers check before reading a character.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

// The end of the string starting at the quote at `at`.
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        // The character after a backslash is passed over, so an escaped quote does not end the
        // string.
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

// The end of the value starting at `at`, in text that is known to be valid JSON.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    // Needs `at` to lie inside the text.
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        // Both kinds of bracket share one counter, which is enough because valid JSON nests them
        // properly.
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            // Strings are skipped whole, or a brace within a name would upset the depth: in
            // {"name":"}"} the object ends at the last brace, not the quoted one.
            if (c == '"') {
                at = SkipString(text, at);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return at + 1;
            ++at;
        }
        return at;
    }
    while (at < text.size() && std::string_view(",]} \t\n\r").find(text[at]) == std::string_view::npos) ++at;
    // A number, true, false or null stops at the first comma, closing bracket or blank, which is
    // not part of the value.
    return at;
}

// The entries of a valid JSON array of objects, each with integer points; none when any entry is something
// else, so the caller takes the slower way that reads every field.
std::optional<std::vector<EntrySpan>> ScanEntries(std::string_view text) {
    std::vector<EntrySpan> spans;
    std::size_t at = SkipBlanks(text, 0);
    if (at >= text.size() || text[at] != '[') return std::nullopt;
    at = SkipBlanks(text, at + 1);
    // An empty array is a good result with no spans, unlike nullopt, which sends the caller the
    // slower way.
    if (at < text.size() && text[at] == ']') return spans;
    while (at < text.size()) {
        if (text[at] != '{') return std::nullopt;
        const std::size_t begin = at;
        std::optional<std::int32_t> points;
        at = SkipBlanks(text, at + 1);
        while (at < text.size() && text[at] != '}') {
            const std::size_t keyEnd = SkipString(text, at);
            // The raw text is compared, quotes included. A key spelled with escapes does not
            // match, and the entry then counts as having no points.
            const bool isPoints = text.substr(at, keyEnd - at) == "\"scorePoints\"";
            // Steps over blanks, the colon and more blanks to the start of the value.
            at = SkipBlanks(text, SkipBlanks(text, keyEnd) + 1);
            const std::size_t valueEnd = SkipValue(text, at);
            if (isPoints) {
                std::int64_t value = 0;
                const auto [end, error] = std::from_chars(text.data() + at, text.data() + valueEnd, value);
                // The whole value has to be used up: for 12.5 the parse stops at the dot and the
                // points stay unset. If the key occurs twice, the later value decides.
                const bool whole = error == std::errc() && end == text.data() + valueEnd;
                points = whole && value >= std::numeric_limits<std::int32_t>::min() &&
                                 value <= std::numeric_limits<std::int32_t>::max()
                             ? std::optional<std::int32_t>(static_cast<std::int32_t>(value))
                             : std::nullopt;
            }
            at = SkipBlanks(text, valueEnd);
            if (at < text.size() && text[at] == ',') at = SkipBlanks(text, at + 1);
        }
        if (!points) return std::nullopt;
        // `at` is on the closing brace here, hence the + 1.
        spans.push_back({*points, begin, at + 1});
        at = SkipBlanks(text, at + 1);
        if (at < text.size() && text[at] == ']') return spans;
        // What follows an entry other than the closing bracket is a comma, which is stepped over.
        at = SkipBlanks(text, at + 1);
    }
    return std::nullopt;
}

// Strictly greater, as the standard algorithms need; entries with equal points count as equivalent
// and keep their order in the stable sort.
bool MorePoints(const std::pair<std::int32_t, nlohmann::json>& a, const std::pair<std::int32_t, nlohmann::json>& b) {
    return a.first > b.first;
}

}

// Builds "scores_", the first design's id, the theme's name and the difficulty id, so design "d1"
// with difficulty 2 ends up as scores_d1_<theme name>_2. The first design is used, not the
// selected one, so changing the design does not change the table. Stored tables are found by this
// exact text; another format would leave them behind.
std::optional<std::string> ScoreData::TableKey(const GameInfo& gameInfo, Theme theme, std::int32_t difficultyId) {
    if (gameInfo.graphicDesigns.empty()) return std::nullopt;
    return "scores_" + gameInfo.graphicDesigns.front().id + "_" + std::string(ThemeName(theme)) + "_" +
           std::to_string(difficultyId);
}

// Without a game or a selected difficulty there is no key, which the callers take as no table:
// reading gives nothing and adding does nothing.
std::optional<std::string> ScoreData::TableKey(const GameInfo* gameInfo, Theme theme) {
    if (!gameInfo || !gameInfo->SelectedDifficulty) return std::nullopt;
    return TableKey(*gameInfo, theme, gameInfo->SelectedDifficulty->id);
}

std::vector<ScoreEntry> ScoreData::GetScoreList(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                Theme theme) {
    const std::optional<std::string> key = TableKey(gameInfo, theme);
    std::vector<ScoreEntry> entries;
    if (!key) return entries;
    const StoredTable table = ReadTable(store, *key);
    entries.reserve(table.items.size());
    for (const auto& [points, item] : table.items) entries.push_back(ReadEntry(item, points));
    return entries;
}

std::optional<ScoreEntry> ScoreData::GetHighestScore(const Engine::KeyValueStore& store, const GameInfo* gameInfo,
                                                     Theme theme) {
    std::vector<ScoreEntry> table = GetScoreList(store, gameInfo, theme);
    if (table.empty()) return std::nullopt;
    // Takes the first entry without searching, relying on the highest-first order that AddScore
    // keeps.
    return std::move(table.front());
}

void ScoreData::AddScore(Engine::KeyValueStore& store, const GameInfo* gameInfo, const ScoreEntry& entry, Theme theme) {
    const std::optional<std::string> key = TableKey(gameInfo, theme);
    if (!key) return;
    nlohmann::json added = {{"name", entry.name}, {"scorePoints", entry.scorePoints}, {"timeStamp", entry.timeStamp}};
    // A sound table, as the game writes it, takes the new entry into its text as it stands: long tables
    // are not read whole for it.
    const std::string stored = store.GetString(*key);
    // ScanEntries and its helpers assume valid JSON, so validity is checked first, without
    // building the values.
    if (nlohmann::json::accept(stored)) {
        if (const std::optional<std::vector<EntrySpan>> spans = ScanEntries(stored)) {
            const auto byPoints = [](const EntrySpan& a, const EntrySpan& b) { return a.points > b.points; };
            if (std::is_sorted(spans->begin(), spans->end(), byPoints)) {
                // Finds the first entry with fewer points. Adding 70 to 90, 70, 70, 50 goes right
                // before the 50, so earlier scores stay ahead of an equal new one.
                const auto next = std::find_if(spans->begin(), spans->end(), [&entry](const EntrySpan& span) {
                    return span.points < entry.scorePoints;
                });
                const std::string text = Engine::Json::Dump(added);
                std::string table;
                // An empty table is written anew. Otherwise the entry goes after the last one or
                // before `next`, with the comma on the matching side, and the rest of the text
                // stays unchanged.
                if (spans->empty())
                    table = "[" + text + "]";
                else if (next == spans->end())
                    table = stored.substr(0, spans->back().end) + "," + text + stored.substr(spans->back().end);
                else
                    table = stored.substr(0, next->begin) + text + "," + stored.substr(next->begin);
                store.SetString(*key, table);
                return;
            }
        }
    }
    StoredTable table = ReadTable(store, *key);
    // Must come before the write at the end, which holds just the readable items and would lose
    // the others.
    if (!table.whole) KeepAside(store, *key);
    // Stored items are written back as they were (a field the game cannot read stays as it is); only an
    // order that is not the stored one is sorted again.
    auto& items = table.items;
    if (!std::is_sorted(items.begin(), items.end(), MorePoints))
        std::stable_sort(items.begin(), items.end(), MorePoints);
    std::pair<std::int32_t, nlohmann::json> item{entry.scorePoints, std::move(added)};
    // upper_bound lands behind entries with equal points, the same place the text splice chooses.
    items.insert(std::upper_bound(items.begin(), items.end(), item, MorePoints), std::move(item));
    nlohmann::json list = nlohmann::json::array();
    for (auto& item : items) list.push_back(std::move(item.second));
    store.SetString(*key, Engine::Json::Dump(list));
}

// Finds the entry by points, time stamp and name, and renames the first match only. The order
// needs no update because the points do not change, and false means that nothing was written.
bool ScoreData::RenameScore(Engine::KeyValueStore& store, const GameInfo* gameInfo, const ScoreEntry& entry,
                            std::string_view name, Theme theme) {
    const std::optional<std::string> key = TableKey(gameInfo, theme);
    if (!key || !store.HasKey(*key)) return false;
    std::optional<nlohmann::json> list = Engine::Json::Parse(store.GetString(*key), *key);
    if (!list || !list->is_array()) return false;
    // The time stamp is compared in its JSON form, so the stored value must equal what the entry
    // would be written as.
    const nlohmann::json stamp = entry.timeStamp;
    for (nlohmann::json& item : *list) {
        // ReadPoints comes first because it also rules out items that are no objects, before any
        // field is accessed by name.
        if (ReadPoints(item) != entry.scorePoints || !item.contains("timeStamp") || item["timeStamp"] != stamp) continue;
        // The entry's name was cleaned when it was read, so the stored one is cleaned the same way
        // before comparing.
        if (ReadEntry(item, entry.scorePoints).name != entry.name) continue;
        item["name"] = name;
        // The whole list is written back, including items whose points cannot be read.
        store.SetString(*key, Engine::Json::Dump(*list));
        return true;
    }
    return false;
}

// Covers one theme, with every difficulty of the games passed in. Copies made by KeepAside have
// other keys and stay.
void ScoreData::DeleteAllScores(Engine::KeyValueStore& store, const std::vector<std::shared_ptr<GameInfo>>& allGames,
                                Theme theme) {
    for (const auto& game : allGames) {
        if (!game) continue;
        for (const auto& difficulty : game->difficulties) {
            if (const auto key = TableKey(*game, theme, difficulty.id)) store.DeleteKey(*key);
        }
    }
}

std::string ScoreData::LastUsedName(const Engine::KeyValueStore& store) { return store.GetString(LAST_USED_NAME_KEY); }

void ScoreData::SetLastUsedName(Engine::KeyValueStore& store, std::string_view name) {
    store.SetString(LAST_USED_NAME_KEY, name);
}

// The zero-based place a score would take, counted before it is added: 70 against 90, 70, 70, 50
// gives 3, the index where AddScore inserts it. An empty table gives 0.
std::int32_t ScoreData::NewPlace(const std::vector<ScoreEntry>& table, std::int32_t score) {
    return static_cast<std::int32_t>(std::count_if(
        table.begin(), table.end(), [score](const ScoreEntry& entry) { return entry.scorePoints >= score; }));
}

}
