/*
 * Loads the shared words file into a map keyed by the word; Find hands out pointers into that map,
 * which the next Load invalidates.
 */
#include "games/wordgrid/WordMedia.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

#include <vector>

namespace Quillet::Games::WordGrid {

void WordMedia::Load(Engine::Assets& assets) {
    _words.clear();
    const std::optional<std::string> text = assets.LoadText(PATH);
    if (!text) return;
    const std::optional<std::vector<WordEntry>> entries = Engine::Json::Read<std::vector<WordEntry>>(*text, PATH);
    if (!entries) return;
    // emplace keeps the first entry when a word occurs twice.
    for (const WordEntry& entry : *entries) _words.emplace(entry.word, entry);
}

const WordEntry* WordMedia::Find(const std::string& word) const {
    const auto found = _words.find(word);
    return found == _words.end() ? nullptr : &found->second;
}

}
