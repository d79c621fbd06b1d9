/*
 * Draws the letters of a worm at random and tests them for words that must not show. Build repeats
 * Draw until Clean accepts the result or the draws run out; Clean looks at both lanes and, for the
 * banned words, also at what is left after words were found. Draw, Without and Rightwards keep one
 * unit per letter and half-open word spans in rising order, and they rely on this from each other.
 * The word list has to be filled before Build, since an empty one accepts the first draw.
 */
#include "games/bookworm/WormText.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/shared/Letters.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quillet::Games::Bookworm {

// The length is counted in letters as SplitLetters cuts them, not in bytes, because NoneIn grows
// its runs letter by letter and stops at this count.
void HiddenWords::Words::Add(const std::string& word) {
    longest = std::max(longest, Shared::SplitLetters(word).size());
    words.insert(word);
}

void HiddenWords::Add(std::string upperCaseWord, bool banned) {
    if (banned) _banned.Add(upperCaseWord);
    _all.Add(upperCaseWord);
}

void HiddenWords::Load(const std::string& json) {
    // With exceptions switched off, broken text gives a discarded value, which is no object and so
    // ends in the warning below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("words") || !parsed["words"].is_array()) {
        Engine::Log::Warning("Bookworm: the list of hidden words is missing or broken");
        return;
    }
    for (const nlohmann::json& word : parsed["words"])
        if (word.is_string()) Add(word.get<std::string>());
    if (parsed.contains("banned") && parsed["banned"].is_array())
        for (const nlohmann::json& word : parsed["banned"])
            if (word.is_string()) _banned.Add(word.get<std::string>());
}

bool HiddenWords::Clean(const std::vector<std::string>& letters,
                        const std::vector<std::pair<int, int>>& wordSpans) const {
    return _all.NoneIn(letters, wordSpans);
}

bool HiddenWords::Clean(const WormLetters& worm) const {
    if (!_all.NoneOnLanes(worm)) return false;
    // Found words leave and the gaps close: letters that lay apart meet.
    const unsigned states = 1u << std::min<std::size_t>(worm.wordSpans.size(), 16);
    // Bit k of `found` stands for word k: three words give 8 states, and 7 is the worm with
    // fillers alone. The cap of 16 bounds the loop at 65535 rounds; later words then count as
    // still there.
    for (unsigned found = 1; found < states; ++found)
        if (!_banned.NoneOnLanes(worm.Without(found))) return false;
    return true;
}

bool HiddenWords::Words::NoneOnLanes(const WormLetters& worm) const {
    const WormLetters rightwards = worm.Rightwards();
    return NoneIn(worm.letters, worm.wordSpans) && NoneIn(rightwards.letters, rightwards.wordSpans);
}

// Each start grows a run to the right, adding the new letter at the end of one string and at the
// front of the other, so N, E, B is looked up as NEB and BEN in the same step.
bool HiddenWords::Words::NoneIn(const std::vector<std::string>& letters,
                                const std::vector<std::pair<int, int>>& wordSpans) const {
    if (words.empty()) return true;
    const int count = static_cast<int>(letters.size());
    auto insideOneWord = [&](int from, int to) {
        return std::any_of(wordSpans.begin(), wordSpans.end(),
                           [&](const std::pair<int, int>& span) { return from >= span.first && to <= span.second; });
    };
    std::string forwards;
    std::string backwards;
    for (int start = 0; start < count; ++start) {
        forwards.clear();
        backwards.clear();
        for (int end = start; end < count && static_cast<std::size_t>(end - start) < longest; ++end) {
            forwards += letters[static_cast<std::size_t>(end)];
            backwards.insert(0, letters[static_cast<std::size_t>(end)]);
            // Spans end one past the last letter, hence end + 1: with a word at (3, 8), the run of
            // letters 4 to 7 is tested as (4, 8) and lies inside. A run across two touching words
            // lies in neither span.
            if ((words.contains(forwards) || words.contains(backwards)) && !insideOneWord(start, end + 1))
                return false;
        }
    }
    return true;
}

// Copies the worm in one pass and counts the spans afresh: with words at (2, 5) and (7, 9), found
// = 1 drops the first and the second moves to (4, 6). The letters keep their old unit numbers, so
// filler runs that now touch still count as two in Rightwards.
WormLetters WormLetters::Without(unsigned found) const {
    WormLetters rest;
    std::size_t word = 0;
    for (std::size_t i = 0; i < letters.size();) {
        const bool startsWord = word < wordSpans.size() && static_cast<int>(i) == wordSpans[word].first;
        if (!startsWord) {
            rest.letters.push_back(letters[i]);
            rest.units.push_back(units[i]);
            ++i;
            continue;
        }
        const auto end = static_cast<std::size_t>(wordSpans[word].second);
        if ((found & (1u << word)) == 0) {
            const int first = static_cast<int>(rest.letters.size());
            for (; i < end; ++i) {
                rest.letters.push_back(letters[i]);
                rest.units.push_back(units[i]);
            }
            rest.wordSpans.emplace_back(first, static_cast<int>(rest.letters.size()));
        }
        i = end;
        ++word;
    }
    return rest;
}

// Walks from the tail and takes one block of equal units at a time: BC, TAG, D becomes D, TAG, BC,
// and the span of TAG moves from (2, 5) to (1, 4). Neighbouring runs therefore need different unit
// numbers, or they would be moved as one block.
WormLetters WormLetters::Rightwards() const {
    WormLetters mirrored;
    std::size_t end = letters.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && units[begin - 1] == units[end - 1]) --begin;
        const int first = static_cast<int>(mirrored.letters.size());
        for (std::size_t i = begin; i < end; ++i) {
            mirrored.letters.push_back(letters[i]);
            mirrored.units.push_back(units[i]);
        }
        const bool isWord = std::any_of(wordSpans.begin(), wordSpans.end(), [&](const std::pair<int, int>& span) {
            return span.first == static_cast<int>(begin);
        });
        if (isWord) mirrored.wordSpans.emplace_back(first, static_cast<int>(mirrored.letters.size()));
        end = begin;
    }
    return mirrored;
}

const std::vector<std::string>& WormText::FillLettersPool() {
    static const std::vector<std::string> pool{"B", "C", "D", "F", "G", "H", "J", "K", "L", "M",
                                               "P", "Q", "R", "T", "V", "W", "X", "Y", "Z"};
    return pool;
}

WormLetters WormText::Draw(const std::vector<std::string>& words) {
    std::vector<int> runs(std::begin(RUN_LENGTHS), std::end(RUN_LENGTHS));
    const std::vector<std::string>& pool = FillLettersPool();
    WormLetters worm;
    int unit = 0;
    auto fill = [&] {
        if (runs.empty()) return;
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(runs.size())));
        const int length = runs[pick];
        // A length is used up once drawn, so a worm has at most 3 + 3 + 2 + 2 + 1 + 1 = 12
        // fillers. Seven words take all eight runs; words beyond that follow with nothing between
        // them.
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(pick));
        for (int i = 0; i < length; ++i) {
            worm.letters.push_back(
                pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
            worm.units.push_back(unit);
        }
        // A run of length 0 uses up a number too, which does no harm, as units are compared just
        // for being equal.
        ++unit;
    };
    fill();
    for (const std::string& word : words) {
        const int first = static_cast<int>(worm.letters.size());
        for (std::string& letter : Shared::SplitLetters(Shared::ToUpper(word))) {
            worm.letters.push_back(std::move(letter));
            worm.units.push_back(unit);
        }
        ++unit;
        worm.wordSpans.emplace_back(first, static_cast<int>(worm.letters.size()));
        fill();
    }
    return worm;
}

WormLetters WormText::Build(const std::vector<std::string>& words, const HiddenWords& hidden) {
    WormLetters worm = Draw(words);
    // The draw above counts as the first. The loop tests 199 worms and the last one is tested
    // after it; if that fails too, it is returned all the same, with a warning.
    for (int draw = 1; draw < MAX_DRAWS; ++draw) {
        if (hidden.Clean(worm)) return worm;
        worm = Draw(words);
    }
    if (!hidden.Clean(worm)) Engine::Log::Warning("Bookworm: no clean fillers for a worm");
    return worm;
}

}
