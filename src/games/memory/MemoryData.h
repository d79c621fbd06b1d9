#pragma once

#include "engine/assets/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillet::Games::Memory {

// One card's face: cards with equal ids form a pair.
struct MemoryCardContents {
    std::int32_t id = 0;
    std::string text;
    // Under "LoadableAssets/Images/", empty for a word card.
    std::string imageFilename;
    // Under "LoadableAssets/Audios/": the word spoken when the card is turned.
    std::string audioFilename;
};
ENGINE_JSON_RECORD(MemoryCardContents, id, text, imageFilename, audioFilename)

struct MemoryCardPair {
    MemoryCardContents contents1;
    MemoryCardContents contents2;
};
ENGINE_JSON_RECORD(MemoryCardPair, contents1, contents2)

struct MemoryCardSet {
    std::int32_t difficulty = 1;
    // Two deals in a row never share a set id.
    std::int32_t setID = 0;
    std::vector<MemoryCardPair> pairs;
};
ENGINE_JSON_RECORD(MemoryCardSet, difficulty, setID, pairs)

struct MemoryCardInfo {
    std::string gameID;
    std::vector<MemoryCardSet> sets;
};
ENGINE_JSON_RECORD(MemoryCardInfo, gameID, sets)

inline constexpr const char* MEMORY_DATA_PATH = "GameConfigurations/MemoryDataFile";

// Pairs a deal turns over: 6 at difficulty 1, 8 above.
int PairsPerDeal(std::int32_t difficulty);

// The sets of `designId` that can be dealt at `difficulty`, from the content text. A missing file, record
// or set, and sets with too few pairs, are logged and left out.
std::vector<MemoryCardSet> LoadValidSets(const std::string& text, const std::string& designId, std::int32_t difficulty);

}
