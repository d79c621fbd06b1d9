#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace Quillet::Games::Bookworm {

struct WormLetters;

// The words no worm may show between its task words: the banned list (a letter three times in a row among
// them) and the real words a child would read by accident, in capitals, as the build packs them. A real word
// may show inside one task word read either way (NEBEL holds LEBEN backwards), a banned word only read
// forwards (SAU in SAUBER).
class HiddenWords {
public:
    static constexpr const char* PATH = "GameConfigurations/BookwormHiddenWords";

    void Add(std::string upperCaseWord, bool banned = false);
    // Reads the packed list; a missing or broken one leaves it empty (and logs).
    void Load(const std::string& json);
    bool empty() const { return _all.words.empty(); }
    // Whether the letters, read forwards or backwards, show no listed word outside one task word as above.
    bool Clean(const std::vector<std::string>& letters, const std::vector<std::pair<int, int>>& wordSpans) const;
    // Whether the worm shows no listed word on a lane in either direction (see WormLetters::Rightwards),
    // and no banned word either once any of its words have been found and the gaps closed.
    bool Clean(const WormLetters& worm) const;

private:
    // Which readings inside one task word are let through.
    enum class Inside { BothWays, Forwards };

    struct Words {
        std::unordered_set<std::string> words;
        std::size_t longest = 0;

        void Add(const std::string& word);
        bool NoneIn(const std::vector<std::string>& letters, const std::vector<std::pair<int, int>>& wordSpans,
                    Inside inside) const;
        bool NoneOnLanes(const WormLetters& worm, Inside inside) const;
    };

    Words _all;
    Words _banned;
};

// The letters of a worm, head to tail: every task word in capitals, each between runs of filler consonants.
// A worm crawling leftwards shows them in this order from left to right. One crawling rightwards has its
// head on the right, so each word and each filler run is turned round on it: every word still reads from
// left to right, and the runs follow one another in the opposite order.
struct WormLetters {
    std::vector<std::string> letters;
    // Where each word lies: first letter, one past the last, in the order the words were given.
    std::vector<std::pair<int, int>> wordSpans;
    // Per letter, the run (a word or a filler run) it belongs to, numbered from the head.
    std::vector<int> units;

    // What a lane crawled rightwards shows from left to right: the runs in the opposite order, each as it is.
    WormLetters Rightwards() const;
    // The worm once the words whose bits are set in `found` have left it.
    WormLetters Without(unsigned found) const;
};

class WormText {
public:
    // The consonants without N and S, which readers take for words' endings, and without Q, X and Y, which
    // German words hardly hold (XXX reads as a word of its own).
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
