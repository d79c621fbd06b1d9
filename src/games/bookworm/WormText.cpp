#include "games/bookworm/WormText.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/wordgrid/Letters.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quillet::Games::Bookworm {

void HiddenWords::Add(std::string upperCaseWord) {
    _longest = std::max(_longest, WordGrid::SplitLetters(upperCaseWord).size());
    _words.insert(std::move(upperCaseWord));
}

void HiddenWords::Load(const std::string& json) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("words") || !parsed["words"].is_array()) {
        Engine::Log::Warning("Bookworm: the list of hidden words is missing or broken");
        return;
    }
    for (const nlohmann::json& word : parsed["words"])
        if (word.is_string()) Add(word.get<std::string>());
}

bool HiddenWords::Clean(const std::vector<std::string>& letters,
                        const std::vector<std::pair<int, int>>& wordSpans) const {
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
        for (int end = start; end < count && static_cast<std::size_t>(end - start) < _longest; ++end) {
            forwards += letters[static_cast<std::size_t>(end)];
            backwards.insert(0, letters[static_cast<std::size_t>(end)]);
            if ((_words.contains(forwards) || _words.contains(backwards)) && !insideOneWord(start, end + 1))
                return false;
        }
    }
    return true;
}

bool HiddenWords::Clean(const WormLetters& worm) const {
    const WormLetters rightwards = worm.Rightwards();
    return Clean(worm.letters, worm.wordSpans) && Clean(rightwards.letters, rightwards.wordSpans);
}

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
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(pick));
        for (int i = 0; i < length; ++i) {
            worm.letters.push_back(
                pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
            worm.units.push_back(unit);
        }
        ++unit;
    };
    fill();
    for (const std::string& word : words) {
        const int first = static_cast<int>(worm.letters.size());
        for (std::string& letter : WordGrid::SplitLetters(WordGrid::ToUpper(word))) {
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
    for (int draw = 1; draw < MAX_DRAWS; ++draw) {
        if (hidden.Clean(worm)) return worm;
        worm = Draw(words);
    }
    if (!hidden.Clean(worm)) Engine::Log::Warning("Bookworm: no clean fillers for a worm");
    return worm;
}

}
