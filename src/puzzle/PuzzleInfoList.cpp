/*
 * Turns the JSON list of themes into puzzle containers and drops bad entries one at a time. Parse
 * walks the themes in file order and hands each puzzle record to ReadPuzzle, which returns nothing
 * when the id is unusable. One set of ids spans the whole walk, so an id is unique across themes
 * and not only within one.
 */
#include "puzzle/PuzzleInfoList.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace Quillet::Puzzle {

namespace {

// Takes a theme by name or by whole number; a value written as 2.0 is neither.
std::optional<Theme> ReadTheme(const nlohmann::json& value) {
    if (value.is_string()) return ThemeFromName(value.get<std::string>());
    if (value.is_number_integer()) return ThemeFromNumber(value.get<std::int64_t>());
    return std::nullopt;
}

// A missing or non-text field becomes an empty string, so it does not cost the puzzle its place in
// the list.
std::string ReadText(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<PuzzleInfo> ReadPuzzle(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto id = record.find("id");
    if (id == record.end() || !id->is_number_integer()) return std::nullopt;
    PuzzleInfo info;
    info.id = id->get<std::int32_t>();
    info.title = ReadText(record, "title");
    info.fullImage = ReadText(record, "fullImage");
    info.previewImage = ReadText(record, "previewImage");
    info.piecesPath = ReadText(record, "piecesPath");
    return info;
}

}

std::vector<PuzzleInfoContainer> PuzzleInfoList::Parse(std::string_view json) {
    std::vector<PuzzleInfoContainer> containers;
    // With exceptions off, malformed text yields a discarded value, which is no array, so it ends
    // in the same branch as a document of the wrong kind.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_array()) {
        Engine::Log::Error("PuzzleInfoList: \"{0}\" is no list of themes; there are no puzzles", ASSET_PATH);
        return containers;
    }
    std::set<std::int32_t> ids;
    for (const nlohmann::json& element : document) {
        // The key is looked up first because operator[] on a const object must not be given a
        // missing key.
        const std::optional<Theme> theme =
            element.is_object() && element.contains("theme") ? ReadTheme(element["theme"]) : std::nullopt;
        if (!theme) {
            Engine::Log::Error("PuzzleInfoList: a theme entry without a known theme is skipped");
            continue;
        }
        // A theme without a puzzle array is still returned, with no puzzles.
        PuzzleInfoContainer container{*theme, {}};
        const auto puzzles = element.find("puzzles");
        if (puzzles != element.end() && puzzles->is_array()) {
            for (const nlohmann::json& record : *puzzles) {
                std::optional<PuzzleInfo> info = ReadPuzzle(record);
                if (!info) {
                    Engine::Log::Error("PuzzleInfoList: a puzzle of {0} without a whole-number id is skipped",
                                       ThemeName(*theme));
                } else if (!ids.insert(info->id).second) {
                    Engine::Log::Error("PuzzleInfoList: puzzle id {0} appears twice; the later one is skipped",
                                       info->id);
                } else {
                    container.puzzles.push_back(std::move(*info));
                }
            }
        }
        containers.push_back(std::move(container));
    }
    return containers;
}

}
