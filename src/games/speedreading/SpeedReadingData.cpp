/*
 * Picks the tasks and the answer places for one design and difficulty out of JSON texts that the
 * caller has loaded. LoadSet and LoadPlaces both measure against AnswersShown, so the tasks kept
 * can fill the places taken from the text. LoadSet gives nothing when no task is left, while
 * LoadPlaces turns to the caller's fallback.
 */
#include "games/speedreading/SpeedReadingData.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Quillet::Games::SpeedReading {

namespace {

// The pointer leads into `entry` and is valid only as long as that lives.
const std::vector<Engine::Vec2>* PlacesOf(const ObjectPositions& entry, std::int32_t difficulty) {
    for (const Positions& p : entry.positions)
        if (p.difficulty == difficulty) return &p.coordinates;
    return nullptr;
}

// Images count only when there are no words: 2 words and 5 images make 2 answers.
std::size_t AnswerCount(const SpeedReadingContent& content) {
    return content.words.empty() ? content.imageFilenames.size() : content.words.size();
}

}

int AnswersShown(std::int32_t difficulty) { return difficulty < 2 ? 3 : 5; }

std::optional<SpeedReadingSet> LoadSet(const std::string& text, const std::string& designId, std::int32_t difficulty) {
    const auto infos = Engine::Json::Read<std::vector<SpeedReadingInfo>>(text, CONTENT_PATH);
    if (!infos) return std::nullopt;
    const auto info = std::ranges::find(*infos, designId, &SpeedReadingInfo::gameID);
    if (info == infos->end()) {
        Engine::Log::Error("SpeedReading: no tasks for design \"{0}\"", designId);
        return std::nullopt;
    }
    const auto set = std::ranges::find(info->sets, difficulty, &SpeedReadingSet::difficulty);
    if (set == info->sets.end()) {
        Engine::Log::Error("SpeedReading: \"{0}\" has no set for difficulty {1}", designId, difficulty);
        return std::nullopt;
    }
    SpeedReadingSet result = *set;
    const std::size_t shown = static_cast<std::size_t>(AnswersShown(difficulty));
    // At difficulty 2 a task with 4 words is dropped; one with 6 stays and keeps all 6.
    std::erase_if(result.contents, [&](const SpeedReadingContent& c) {
        if (AnswerCount(c) >= shown) return false;
        Engine::Log::Error("SpeedReading: a task of \"{0}\" has {1} answers, difficulty {2} shows {3}; it is left out",
                           designId, AnswerCount(c), difficulty, shown);
        return true;
    });
    if (result.contents.empty()) return std::nullopt;
    return result;
}

std::vector<Engine::Vec2> LoadPlaces(const std::string& text, const std::string& designId, std::int32_t difficulty,
                                     const ObjectPositions& fallback) {
    const std::size_t shown = static_cast<std::size_t>(AnswersShown(difficulty));
    const auto entries = Engine::Json::Read<std::vector<ObjectPositions>>(text, POSITIONS_PATH);
    if (entries) {
        const auto entry = std::ranges::find(*entries, designId, &ObjectPositions::id);
        const std::vector<Engine::Vec2>* places = entry == entries->end() ? nullptr : PlacesOf(*entry, difficulty);
        // A copy is returned, because `entries` ends with this block.
        if (places && places->size() == shown) return *places;
        Engine::Log::Warning("SpeedReading: no {0} answer places for \"{1}\" difficulty {2}; the scene's serve", shown,
                             designId, difficulty);
    }
    // The fallback's count isn't compared with the answers shown, and a difficulty it doesn't list
    // gives an empty list.
    const std::vector<Engine::Vec2>* places = PlacesOf(fallback, difficulty);
    return places ? *places : std::vector<Engine::Vec2>{};
}

}
