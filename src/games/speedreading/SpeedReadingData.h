#pragma once

#include "engine/assets/JsonMath.h"
#include "engine/assets/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::Games::SpeedReading {

// One task: the target spoken (or a hint shown) and the answers; the first answer is the right one.
struct SpeedReadingContent {
    std::string audioFilename;
    std::string hintText;
    std::vector<std::string> words;
    // Used when there are no words.
    std::vector<std::string> imageFilenames;
};
ENGINE_JSON_RECORD(SpeedReadingContent, audioFilename, hintText, words, imageFilenames)

struct SpeedReadingSet {
    std::int32_t difficulty = 1;
    bool showCorrectAnswer = true;
    std::vector<SpeedReadingContent> contents;
};
ENGINE_JSON_RECORD(SpeedReadingSet, difficulty, showCorrectAnswer, contents)

struct SpeedReadingInfo {
    std::string gameID;
    std::vector<SpeedReadingSet> sets;
};
ENGINE_JSON_RECORD(SpeedReadingInfo, gameID, sets)

struct Positions {
    std::int32_t difficulty = 1;
    std::vector<Engine::Vec2> coordinates;
};
ENGINE_JSON_RECORD(Positions, difficulty, coordinates)

struct ObjectPositions {
    std::string id;
    std::vector<Positions> positions;
};
ENGINE_JSON_RECORD(ObjectPositions, id, positions)

inline constexpr const char* CONTENT_PATH = "GameConfigurations/SpeedReadingDataFile";
inline constexpr const char* POSITIONS_PATH = "GameConfigurations/SpeedReadingObjectPositions";

// Answers a task shows: 3 at difficulty 1, 5 above.
int AnswersShown(std::int32_t difficulty);

// The set of `designId` for `difficulty`; tasks with fewer answers than the difficulty shows are logged and
// left out, and a missing file, record or set gives none (logged).
std::optional<SpeedReadingSet> LoadSet(const std::string& text, const std::string& designId, std::int32_t difficulty);

// The answer places of `designId` for `difficulty`; without an entry, or with one whose count differs from
// the answers shown, the fallback's entry (logged).
std::vector<Engine::Vec2> LoadPlaces(const std::string& text, const std::string& designId, std::int32_t difficulty,
                                     const ObjectPositions& fallback);

}
