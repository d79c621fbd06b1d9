#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace Quillet::Games::Bookworm {

// The words no worm may show between its task words: the banned list and the real words a child would
// read by accident, in capitals, as the build packs them.
class HiddenWords {
public:
    static constexpr const char* PATH = "GameConfigurations/BookwormHiddenWords";

    void Add(std::string upperCaseWord);
    // Reads the packed list; a missing or broken one leaves it empty (and logs).
    void Load(const std::string& json);
    bool empty() const { return _words.empty(); }
    // Whether the letters, read forwards or backwards, show a listed word that is not inside one task word.
    bool Clean(const std::vector<std::string>& letters, const std::vector<std::pair<int, int>>& wordSpans) const;

private:
    std::unordered_set<std::string> _words;
    std::size_t _longest = 0;
};

// The letters of a worm: every task word in capitals, each between runs of filler consonants.
struct WormLetters {
    std::vector<std::string> letters;
    // Where each word lies: first letter, one past the last, in the order the words were given.
    std::vector<std::pair<int, int>> wordSpans;
};

class WormText {
public:
    // The consonants without N and S, which readers take for words' endings.
    static const std::vector<std::string>& FillLettersPool();
    static constexpr int RUN_LENGTHS[] = {3, 3, 2, 2, 1, 1, 0, 0};
    // Fresh fillers are drawn this often before a worm is shown as it came.
    static constexpr int MAX_DRAWS = 200;

    // A filler run, then each word followed by one: n + 1 of the eight run lengths, each at most once.
    static WormLetters Build(const std::vector<std::string>& words, const HiddenWords& hidden);

private:
    static WormLetters Draw(const std::vector<std::string>& words);
};

}
