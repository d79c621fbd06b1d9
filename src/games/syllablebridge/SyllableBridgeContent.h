#pragma once

#include "engine/assets/JsonRecord.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Games::SyllableBridge {

// One word: its picture and clip (file names), its syllable count, its school syllable split (clapped
// after the answer) and the counts of the wrong tiles.
struct SyllableBridgeContent {
    std::string word;
    int syllables = 0;
    std::vector<std::string> parts;
    std::string imageFilename;
    std::string audioFilename;
    std::vector<int> otherSyllables;
};
ENGINE_JSON_RECORD(SyllableBridgeContent, word, syllables, parts, imageFilename, audioFilename, otherSyllables)

struct SyllableBridgeDataSet {
    int id = 0;
    int itemCount = 0;
    std::vector<SyllableBridgeContent> contents;
};
ENGINE_JSON_RECORD(SyllableBridgeDataSet, id, itemCount, contents)

struct SyllableBridgeInfo {
    std::string gameID;
    std::vector<SyllableBridgeDataSet> dataSets;
};
ENGINE_JSON_RECORD(SyllableBridgeInfo, gameID, dataSets)

inline constexpr const char* DATA_FILE = "GameConfigurations/SyllableBridgeDataFile";
inline constexpr const char* IMAGE_FOLDER = "LoadableAssets/Images/";
// The words' clips are shared by every game that speaks a word.
inline constexpr const char* AUDIO_FOLDER = "LoadableAssets/Audios/";

// The data set of the first record for the design whose id equals the difficulty; none (logged) when the
// text is no content or has no such set.
std::optional<SyllableBridgeDataSet> FindDataSet(std::string_view json, std::string_view designId, int difficulty);

// The words a design can ask: counts the design has symbols for (1..symbolCount) and no more tiles than
// `tileLimit`; the others are left out with a warning, so broken content never stops a run.
std::vector<SyllableBridgeContent> PlayableContents(const SyllableBridgeDataSet& dataSet, int symbolCount,
                                                    std::size_t tileLimit);

// Hands out the words in shuffled cycles, never the same word twice in a row (unless there is only one).
class WordCycle {
public:
    using Shuffle = std::function<void(std::vector<SyllableBridgeContent>&)>;

    WordCycle() = default;
    WordCycle(std::vector<SyllableBridgeContent> all, Shuffle shuffle);

    // The next word; nullptr without words.
    const SyllableBridgeContent* Next();
    const SyllableBridgeContent* Current() const { return _current ? &*_current : nullptr; }

private:
    std::vector<SyllableBridgeContent> _all;
    std::vector<SyllableBridgeContent> _remaining;
    std::optional<SyllableBridgeContent> _current;
    Shuffle _shuffle;
};

}
