/*
 * Turns the catalogue text into GameInfo records and collects a message for each problem on the
 * way. Parse walks the root array and gives each object an EntryReader, which checks a field's
 * kind before converting it. Nested lists go through ReadObjects, which makes a further reader per
 * element; all readers append to the one problem list of the result. A bad field costs only that
 * field, a bad element only that element, and an entry is dropped only when it ends up without an
 * id or a usable design.
 */
#include "core/GameCatalogue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Quillet {

namespace {

using Json = nlohmann::json;

// Reads the fields of one JSON object and prefixes its problems with where they occurred, for
// example "catalogue entry 2 difficulty 0: ...". It holds references to the object and the problem
// list, so both must outlive it; the context text is its own.
class EntryReader {
public:
    EntryReader(const Json& object, std::string context, std::vector<std::string>& problems)
        : _object(object), _context(std::move(context)), _problems(problems) {}

    // A missing key is silent, a wrong kind is reported, and both leave the field as it was. The
    // kind test has to come before the conversion, since get throws on a mismatched type.
    template <class T>
    void Read(const char* key, T& field, bool (Json::*isKind)() const noexcept, const char* kind) {
        const auto it = _object.find(key);
        if (it == _object.end()) return;
        if (!((*it).*isKind)()) {
            Problem(std::string("\"") + key + "\" is not " + kind + "; it keeps its default");
            return;
        }
        field = it->template get<T>();
    }

    void Problem(const std::string& text) { _problems.push_back(_context + ": " + text); }
    const Json& Object() const { return _object; }
    const std::string& Context() const { return _context; }
    std::vector<std::string>& Problems() { return _problems; }

private:
    const Json& _object;
    std::string _context;
    std::vector<std::string>& _problems;
};

// Returns nullptr both for a missing key, silently, and for a value that is no array, with a
// report. The pointer refers into the parsed document and is valid only as long as that is.
const Json* ArrayField(EntryReader& reader, const char* key) {
    const auto it = reader.Object().find(key);
    if (it == reader.Object().end()) return nullptr;
    if (!it->is_array()) {
        reader.Problem(std::string("\"") + key + "\" is not an array; it stays empty");
        return nullptr;
    }
    return &*it;
}

// Reads each object of the array under `key` into one T; elements that are no objects, or that `fill` refuses
// (it reports why), are skipped.
template <class T, class Fill>
void ReadObjects(EntryReader& reader, const char* key, const char* label, std::vector<T>& out, Fill fill) {
    const Json* array = ArrayField(reader, key);
    if (!array) return;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Json& element = (*array)[i];
        const std::string context = reader.Context() + " " + label + " " + std::to_string(i);
        if (!element.is_object()) {
            reader.Problems().push_back(context + ": not an object; skipped");
            continue;
        }
        // The nested reader shares the outer problem list, so messages stay in reading order.
        EntryReader item(element, context, reader.Problems());
        T value;
        if (fill(item, value)) out.push_back(std::move(value));
    }
}

// Expects an integer value. Unsigned numbers are compared before any conversion to a signed type:
// 18446744073709551615 read as int64 would become -1 and seem to fit.
bool FitsInt32(const Json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    const std::int64_t value = number.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// A difficulty whose id does not fit would share another one's score table once narrowed, and a negative
// or endless time limit ends the run at its first tick or never: such a difficulty is dropped.
bool ReadDifficulty(EntryReader& item, GameDifficulty& d) {
    // Checked ahead of Read, which would narrow the value silently. An id of another kind, such as
    // 1.5, passes here and is then reported by Read, keeping the default 0.
    const auto id = item.Object().find("id");
    if (id != item.Object().end() && id->is_number_integer() && !FitsInt32(*id)) {
        item.Problem("id " + id->dump() + " is out of range; skipped");
        return false;
    }
    item.Read("id", d.id, &Json::is_number_integer, "an integer");
    item.Read("name", d.name, &Json::is_string, "a text");
    // Read as a double so the range can be tested before narrowing: 1e39 is a valid double but
    // beyond the largest float. The negated condition also refuses NaN, and a missing limit keeps
    // 0, which is accepted.
    double timeLimit = d.timeLimit;
    item.Read("timeLimit", timeLimit, &Json::is_number, "a number");
    if (!(timeLimit >= 0.0 && timeLimit <= std::numeric_limits<float>::max())) {
        item.Problem("time limit " + std::to_string(timeLimit) + " is out of range; skipped");
        return false;
    }
    d.timeLimit = static_cast<float>(timeLimit);
    return true;
}

void ReadDifficulties(EntryReader& reader, GameInfo& info) {
    ReadObjects(reader, "difficulties", "difficulty", info.difficulties, &ReadDifficulty);
}

void ReadDesigns(EntryReader& reader, GameInfo& info) {
    ReadObjects(reader, "graphicDesigns", "design", info.graphicDesigns, [](EntryReader& item, GameGraphicDesign& d) {
        item.Read("id", d.id, &Json::is_string, "a text");
        item.Read("title", d.title, &Json::is_string, "a text");
        // The id names the design's folder, content and score tables: designs without one would all share them.
        if (d.id.empty()) item.Problem("has no id; skipped");
        return !d.id.empty();
    });
}

// Accepts a theme by name or by whole number, mixed freely in one array. Any other element, null
// included, leaves the optional empty and is reported as unknown. Order and duplicates are kept,
// which IsOfferedIn does not mind.
void ReadThemes(EntryReader& reader, GameInfo& info) {
    const Json* array = ArrayField(reader, "themes");
    if (!array) return;
    for (const Json& element : *array) {
        std::optional<Theme> theme;
        if (element.is_string())
            theme = ThemeFromName(element.get<std::string>());
        else if (element.is_number_integer())
            theme = ThemeFromNumber(element.get<std::int64_t>());
        if (theme)
            info.themes.push_back(*theme);
        else
            reader.Problem("unknown theme " + element.dump() + " skipped");
    }
}

}

GameCatalogue::Result GameCatalogue::Parse(std::string_view json) {
    Result result;
    // With exceptions turned off, a syntax error comes back as a discarded value instead of being
    // thrown.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        result.problems.push_back("the catalogue is not valid JSON");
        return result;
    }
    if (!root.is_array()) {
        result.problems.push_back("the catalogue is not a JSON array");
        return result;
    }
    // Set before the entries are looked at: an empty array, or one whose entries are all skipped,
    // still counts as readable.
    result.readable = true;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& element = root[i];
        const std::string context = "catalogue entry " + std::to_string(i);
        if (!element.is_object()) {
            result.problems.push_back(context + ": not an object; skipped");
            continue;
        }
        auto info = std::make_shared<GameInfo>();
        EntryReader reader(element, context, result.problems);
        reader.Read("id", info->id, &Json::is_string, "a text");
        reader.Read("gameTitle", info->gameTitle, &Json::is_string, "a text");
        reader.Read("shortInfo", info->shortInfo, &Json::is_string, "a text");
        reader.Read("icon", info->icon, &Json::is_string, "a text");
        reader.Read("smallThumb", info->smallThumb, &Json::is_string, "a text");
        reader.Read("largeThumb", info->largeThumb, &Json::is_string, "a text");
        reader.Read("loadingScreen", info->loadingScreen, &Json::is_string, "a text");
        reader.Read("tutorialVideo", info->tutorialVideo, &Json::is_string, "a text");
        // The lists are read before the entry is judged, so a design list whose elements were all
        // refused counts as empty below, and a dropped entry still has its other problems
        // reported. Empty difficulties or themes do not drop it.
        ReadDifficulties(reader, *info);
        ReadThemes(reader, *info);
        ReadDesigns(reader, *info);
        // The scene name and the first design are used unchecked downstream, so an entry lacking them is dropped.
        if (info->id.empty()) {
            reader.Problem("has no id; skipped");
            continue;
        }
        if (info->graphicDesigns.empty()) {
            reader.Problem("\"" + info->id + "\" has no graphic design; skipped");
            continue;
        }
        result.games.push_back(std::move(info));
    }
    return result;
}

}
