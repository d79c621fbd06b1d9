#pragma once

#include "games/bookworm/BookWormLevels.h"

#include <string>
#include <vector>

namespace Quillet::Games::Bookworm {

// The rules of one worm: which words are still to find, the word to find next of a sentence, the points
// a right word earns (rising with every right word, back to the start after a miss) and the task text.
class WormRound {
public:
    static constexpr const char* SENTENCE_COLOUR = "16999DFF";
    static constexpr const char* HEADER_SENTENCE = "Finde die Wörter des Satzes in richtiger Reihenfolge:\n\n";
    static constexpr const char* HEADER_WORDS = "Finde die Wörter:\n\n";

    struct Outcome {
        // The points to report; 0 reports nothing.
        int points = 0;
        bool matched = false;
        std::string word;
        bool complete = false;
    };

    int pointsToGetPerCorrectWordStart = 1;
    int currentPointsToGetPerCorrectWord = 1;
    int pointsIncreaseValuePerCorrectWord = 1;

    // A new worm: its words in play order (a sentence's in its order) and the shuffled order the worm shows.
    void Begin(const Worm& worm, std::vector<std::string> shuffled);
    // Judges a released selection: its letters in worm order and how many there are.
    Outcome Check(const std::string& selectedText, std::size_t letterCount);
    // Judges a released selection that is not one whole word of the worm: wrong, unless a single letter.
    Outcome Miss(std::size_t letterCount);

    bool ModeFindInOrder() const { return _modeFindInOrder; }
    int CurrentWordIndexToFind() const { return _currentWordIndexToFind; }
    const std::vector<std::string>& CurrentWordList() const { return _currentWordList; }
    const std::vector<std::string>& CurrentWordListShuffled() const { return _currentWordListShuffled; }
    // The words that are right now: the next one of a sentence, any open one otherwise.
    std::vector<std::string> OpenWords() const;
    // The task as the text field shows it; the header alone until the words are shown.
    const std::string& Task() const { return _currentTask; }
    std::string HeaderOnly() const { return _modeFindInOrder ? HEADER_SENTENCE : HEADER_WORDS; }

private:
    void BuildTask(const std::vector<std::string>& words);

    Worm _worm;
    std::vector<std::string> _currentWordList;
    std::vector<std::string> _currentWordListShuffled;
    int _currentWordIndexToFind = -1;
    bool _modeFindInOrder = true;
    std::string _currentTask;
};

// Shuffles as the worm does: each position in turn swaps with a random one of the whole list.
void ShuffleWords(std::vector<std::string>& words);

}
