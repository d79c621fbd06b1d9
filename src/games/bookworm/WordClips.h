#pragma once

#include <string>
#include <unordered_map>

namespace Engine {
class Assets;
}

namespace Quillet::Games::Bookworm {

// The spoken clip of every word a worm can hold: the nouns' clips and the words of the graded sentences.
class WordClips {
public:
    static constexpr const char* WORDS_PATH = "GameConfigurations/Words";
    static constexpr const char* SENTENCES_PATH = "GameConfigurations/Sentences";

    void Load(Engine::Assets& assets);
    // The clip's asset path, empty when the word has none.
    std::string Find(const std::string& word) const;

private:
    std::unordered_map<std::string, std::string> _clips;
};

}
