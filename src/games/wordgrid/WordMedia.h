#pragma once

#include "engine/assets/JsonRecord.h"

#include <string>
#include <unordered_map>

namespace Engine {
class Assets;
}

namespace Quillet::Games::WordGrid {

// One word of the shared words file: its picture and its spoken clip (packed-asset paths, empty when none).
struct WordEntry {
    std::string word;
    std::string picture;
    std::string audio;
};
ENGINE_JSON_RECORD(WordEntry, word, picture, audio)

// The pictures and clips of the words every game shares, looked up by the word as written.
class WordMedia {
public:
    static constexpr const char* PATH = "GameConfigurations/Words";

    // Reads the words file; a missing or broken one leaves no words (and one log line).
    void Load(Engine::Assets& assets);
    const WordEntry* Find(const std::string& word) const;

private:
    std::unordered_map<std::string, WordEntry> _words;
};

}
