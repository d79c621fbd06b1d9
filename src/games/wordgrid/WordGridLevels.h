#pragma once

#include "engine/assets/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Games::WordGrid {

// One letter layout of a puzzle: a string per row, top row first; blanks are ignored, every other code
// point is one cell.
struct Grid {
    bool wasPlayed = false;
    std::vector<std::string> signs;
};
ENGINE_JSON_RECORD(Grid, wasPlayed, signs)

// A puzzle: its words (the first is shown first) and alternative layouts of them.
struct SearchableGrid {
    std::vector<std::string> wordsToFind;
    std::vector<Grid> gridVariations;
};
ENGINE_JSON_RECORD(SearchableGrid, wordsToFind, gridVariations)

struct Configuration {
    int difficulty = 1;
    int columns = 5;
    int rows = 5;
    std::vector<SearchableGrid> grids;
};
ENGINE_JSON_RECORD(Configuration, difficulty, columns, rows, grids)

struct WordGridLevel {
    std::string theme;
    std::vector<Configuration> configurations;
};
ENGINE_JSON_RECORD(WordGridLevel, theme, configurations)

struct WordGridLevels {
    std::vector<WordGridLevel> levels;

    // Fresh records from the text, so every wasPlayed marker starts false; none when it is no level data.
    static std::optional<WordGridLevels> Parse(std::string_view json);
    // The first configuration of the first level whose theme equals the design id (exactly) and whose
    // difficulty equals the id.
    const Configuration* Find(std::string_view graphicDesignId, int difficulty) const;
};
ENGINE_JSON_RECORD(WordGridLevels, levels)

}
