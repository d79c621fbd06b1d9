/*
 * Turns the JSON content into a supply of words to ask. FindDataSet picks the set for a design and
 * difficulty, PlayableContents drops the words that cannot be shown, and WordCycle deals out the
 * rest. Each step hands on copies, so neither the JSON text nor the data set has to outlive its
 * call.
 */
#include "games/syllablebridge/SyllableBridgeContent.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Quillet::Games::SyllableBridge {

std::optional<SyllableBridgeDataSet> FindDataSet(std::string_view json, std::string_view designId, int difficulty) {
    const auto infos = Engine::Json::Read<std::vector<SyllableBridgeInfo>>(json, DATA_FILE);
    if (!infos) return std::nullopt;
    const auto info = std::ranges::find(*infos, designId, &SyllableBridgeInfo::gameID);
    if (info == infos->end()) {
        Engine::Log::Error("SyllableBridge: no content for the design \"{0}\"", designId);
        return std::nullopt;
    }
    const auto set = std::ranges::find(info->dataSets, difficulty, &SyllableBridgeDataSet::id);
    if (set == info->dataSets.end()) {
        Engine::Log::Error("SyllableBridge: the design \"{0}\" has no content for difficulty {1}", designId,
                           difficulty);
        return std::nullopt;
    }
    // Copied out, because the parsed records that own the set end with this function.
    return *set;
}

std::vector<SyllableBridgeContent> PlayableContents(const SyllableBridgeDataSet& dataSet, int symbolCount,
                                                    std::size_t tileLimit) {
    const auto shown = [symbolCount](int count) { return count >= 1 && count <= symbolCount; };
    std::vector<SyllableBridgeContent> playable;
    for (const SyllableBridgeContent& content : dataSet.contents) {
        // The extra 1 stands for the right tile: three other counts need a limit of at least 4. A
        // single count out of range rules out the whole word.
        const bool fits = shown(content.syllables) && std::ranges::all_of(content.otherSyllables, shown) &&
                          content.otherSyllables.size() + 1 <= tileLimit;
        if (fits)
            playable.push_back(content);
        else
            Engine::Log::Warning("SyllableBridge: \"{0}\" needs tiles this design cannot show; it is left out",
                                 content.word);
    }
    return playable;
}

WordCycle::WordCycle(std::vector<SyllableBridgeContent> all, Shuffle shuffle)
    : _all(std::move(all)), _shuffle(std::move(shuffle)) {
    if (_shuffle) _shuffle(_all);
}

const SyllableBridgeContent* WordCycle::Next() {
    if (_all.empty()) return nullptr;
    if (_remaining.empty()) {
        _remaining = _all;
        if (_shuffle) _shuffle(_remaining);
    }
    // A fresh cycle may start with the word just asked: another one goes first instead. Only a data set
    // of one word repeats it, which is better than waiting for a different word forever.
    if (_current) {
        // With A B C remaining and A just asked, B is swapped to the front, giving B A C; A stays
        // in the cycle and comes later.
        const auto other = std::ranges::find_if(
            _remaining, [this](const SyllableBridgeContent& c) { return c.word != _current->word; });
        if (other != _remaining.end()) std::iter_swap(_remaining.begin(), other);
    }
    // Kept as a copy, so the returned pointer survives the erase below. It points into this
    // object, and the next call changes what it shows.
    _current = _remaining.front();
    _remaining.erase(_remaining.begin());
    return &*_current;
}

}
