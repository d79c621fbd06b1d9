#pragma once

#include "engine/assets/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Games::Bookworm {

// The words of one worm; a sentence's words in sentence order, found in that order.
struct Worm {
    std::vector<std::string> wordsToFind;
    bool isSentence = false;
    std::string closingSign;
};
ENGINE_JSON_RECORD(Worm, wordsToFind, isSentence, closingSign)

struct Configuration {
    int difficulty = 1;
    std::vector<Worm> worms;
};
ENGINE_JSON_RECORD(Configuration, difficulty, worms)

struct BookWormLevel {
    std::string theme;
    std::vector<Configuration> configurations;
};
ENGINE_JSON_RECORD(BookWormLevel, theme, configurations)

struct BookWormLevels {
    // A worm uses one filler run more than it has words, and there are eight runs.
    static constexpr std::size_t MAX_WORDS_PER_WORM = 7;

    std::vector<BookWormLevel> levels;

    static std::optional<BookWormLevels> Parse(std::string_view json);
    // The first configuration of the difficulty in the first level of the design id (compared exactly).
    const Configuration* Find(std::string_view graphicDesignId, int difficulty) const;
};
ENGINE_JSON_RECORD(BookWormLevels, levels)

}
