/*
 * Checks the generated levels against the game catalogue. The catalogue decides which design and
 * difficulty pairs are looked up, so a pair without a configuration fails instead of being
 * skipped. Each grid is flattened into a list of letters, each word is searched for in it, and the
 * path found is replayed as a simulated drag. The cells locked so far are carried from word to
 * word within one grid, so the words must be handled in list order.
 */
#include "engine/assets/Json.h"
#include "games/shared/Letters.h"
#include "games/wordgrid/WordGridLevels.h"
#include "games/wordgrid/WordPaths.h"
#include "games/wordgrid/WordSelection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

// A file that cannot be opened gives an empty string and no error of its own; it shows up when the
// caller parses the text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A finger dragged through the centres of the path's cells, with the given cells locked.
std::vector<Location> DragAlong(const Path& path, const std::vector<Location>& locked) {
    // The predicate holds a reference to the caller's list, which outlives this local selection.
    WordSelection selection(
        [&locked](Location l) { return std::find(locked.begin(), locked.end(), l) != locked.end(); });
    // Cells lie 100 units apart and y is negated because rows count downwards while world y grows
    // upwards: cell (3, 1) has its centre at (300, -100).
    const auto centre = [](Location l) { return Engine::Vec2{100.0f * l.x, -100.0f * l.y}; };
    selection.Press(path.front(), centre(path.front()));
    // The loop starts with the pressed cell again, so the first drag event stays on the cell where
    // the finger went down.
    for (Location l : path) selection.Drag(l, centre(l));
    return selection.Release();
}

// Left to right or top to bottom, without a bend: how a first-grader reads.
bool ReadsStraightOn(const Path& path) {
    // The first step sets the direction, so the path needs at least two cells. From (2, 0) to (1,
    // 0) dx is -1, which is refused as reading backwards.
    const int dx = path[1].x - path[0].x;
    const int dy = path[1].y - path[0].y;
    if (!((dx == 1 && dy == 0) || (dx == 0 && dy == 1))) return false;
    // Each later step must equal the first: (0, 1), (1, 1), (1, 2) begins with a step right and
    // fails at the step down.
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i].x - path[i - 1].x != dx || path[i].y - path[i - 1].y != dy) return false;
    return true;
}

// Every puzzle the build generated: the shape its configuration names, every word once in its grid,
// selectable by a drag even after the other words were found (their cells locked) in list order, and no
// word in two puzzles of one configuration, so a run never shows a word twice. Grade 1 on difficulty 1
// asks only for drags the way a child reads.
TEST(GeneratedLevelData, EveryPuzzleOfEveryCatalogueEntryIsSolvable) {
    const std::filesystem::path file = std::filesystem::path(QUILLET_ASSETS_DIR) / "GameConfigurations/WordGrid.json";
    // Checked before reading, so that assets that were not built are reported as such and not as a
    // parse error.
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is made by the asset build (QUILLET_BUILD_ASSETS=ON)";
    const std::optional<WordGridLevels> levels = WordGridLevels::Parse(ReadFile(file));
    ASSERT_TRUE(levels);
    const nlohmann::json catalogue = nlohmann::json::parse(
        ReadFile(std::filesystem::path(QUILLET_SOURCE_DIR) / "assets/GameInfo/GameInfoList.json"));
    int entries = 0;
    for (const nlohmann::json& entry : catalogue) {
        // The default value lets an entry without an id be passed over like that of another game.
        if (entry.value("id", "") != "Game_WordGrid") continue;
        for (const nlohmann::json& design : entry["graphicDesigns"]) {
            for (const nlohmann::json& difficulty : entry["difficulties"]) {
                const std::string designId = design["id"];
                const int id = difficulty["id"];
                const Configuration* configuration = levels->Find(designId, id);
                ASSERT_NE(configuration, nullptr) << designId << " " << id;
                ++entries;
                EXPECT_GE(configuration->grids.size(), 20u) << designId << " " << id;
                const bool firstSteps = designId == "WordGrid_Underwater" && id == 1;
                // Lives outside the puzzle loop, so a word is compared with those of all earlier
                // puzzles of this configuration. It is filled per puzzle, not per variation, since
                // the variations share one word list.
                std::set<std::string> words;
                for (const SearchableGrid& puzzle : configuration->grids) {
                    for (const std::string& word : puzzle.wordsToFind)
                        EXPECT_TRUE(words.insert(word).second) << word << " twice in " << designId << " " << id;
                    EXPECT_GE(puzzle.gridVariations.size(), 2u);
                    for (const Grid& grid : puzzle.gridVariations) {
                        ASSERT_EQ(static_cast<int>(grid.signs.size()), configuration->rows);
                        std::vector<std::string> cells;
                        for (const std::string& row : grid.signs) {
                            std::vector<std::string> letters = Shared::RowLetters(row);
                            ASSERT_EQ(static_cast<int>(letters.size()), configuration->columns) << row;
                            // Rows are appended one after another, so letter x of row y lands at y
                            // * columns + x; with 5 columns, (3, 1) is index 8. The length check
                            // above keeps this true.
                            cells.insert(cells.end(), letters.begin(), letters.end());
                        }
                        // Starts empty for each variation, as every layout is played from the
                        // beginning.
                        std::vector<Location> locked;
                        for (const std::string& word : puzzle.wordsToFind) {
                            EXPECT_EQ(word.find("ß"), std::string::npos) << word;
                            const std::vector<Path> paths =
                                PathsSpelling(cells, configuration->columns, configuration->rows, Shared::ToUpper(word));
                            // No path would make the word impossible to find, and two would make
                            // it ambiguous. The test stops here because front() is used below.
                            ASSERT_EQ(paths.size(), 1u)
                                << word << " in " << designId << " " << id << ": " << grid.signs[0];
                            if (firstSteps) {
                                EXPECT_TRUE(ReadsStraightOn(paths.front())) << word << ": " << grid.signs[0];
                            }
                            EXPECT_EQ(DragAlong(paths.front(), locked), paths.front()) << word;
                            EXPECT_EQ(DragAlong(Path(paths.front().rbegin(), paths.front().rend()), locked),
                                      Path(paths.front().rbegin(), paths.front().rend()))
                                << word << " backwards";
                            // Added only after both drags, or the word's own cells would already
                            // be locked while it is being selected.
                            locked.insert(locked.end(), paths.front().begin(), paths.front().end());
                        }
                    }
                }
            }
        }
    }
    // Without this count, a catalogue in which no entry matched would pass with nothing checked.
    EXPECT_EQ(entries, 8) << "four designs with two difficulties each";
}

}
}
