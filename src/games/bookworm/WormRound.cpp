/*
 * Judges selections against the words of one worm and keeps points and task text up to date. Begin
 * takes the words; Check then treats a selection as a hit or passes it to Miss, and after a hit
 * BuildTask writes the text anew. In a sentence the list stays whole and an index walks along it;
 * otherwise found words are erased from both lists. Begin leaves the points per word as they are,
 * so they carry over to the next worm.
 */
#include "games/bookworm/WormRound.h"

#include "engine/core/Random.h"
#include "games/shared/Letters.h"

#include <algorithm>

namespace Quillet::Games::Bookworm {

void ShuffleWords(std::vector<std::string>& words) {
    const int n = static_cast<int>(words.size());
    for (int i = 0; i < n; ++i)
        std::swap(words[static_cast<std::size_t>(i)], words[static_cast<std::size_t>(Engine::Random::Range(0, n))]);
}

void WormRound::Begin(const Worm& worm, std::vector<std::string> shuffled) {
    _worm = worm;
    _currentWordList = worm.wordsToFind;
    _currentWordListShuffled = std::move(shuffled);
    _modeFindInOrder = worm.isSentence;
    // BuildTask raises the index before it writes, so starting at -1 makes the first word number
    // 0.
    _currentWordIndexToFind = -1;
    if (_modeFindInOrder) {
        BuildTask(_currentWordList);
    } else {
        std::vector<std::string> task = _currentWordListShuffled;
        ShuffleWords(task);
        BuildTask(task);
    }
}

std::vector<std::string> WormRound::OpenWords() const {
    if (!_modeFindInOrder) return _currentWordList;
    if (_currentWordIndexToFind < 0 || _currentWordIndexToFind >= static_cast<int>(_currentWordList.size())) return {};
    return {_currentWordList[static_cast<std::size_t>(_currentWordIndexToFind)]};
}

WormRound::Outcome WormRound::Check(const std::string& selectedText, std::size_t letterCount) {
    Outcome outcome;
    auto match = _currentWordList.end();
    if (_modeFindInOrder) {
        // Just the list's word is put in capitals here, so selectedText has to arrive in capitals
        // already.
        if (_currentWordIndexToFind >= 0 && _currentWordIndexToFind < static_cast<int>(_currentWordList.size()) &&
            Shared::ToUpper(_currentWordList[static_cast<std::size_t>(_currentWordIndexToFind)]) == selectedText)
            match = _currentWordList.begin() + _currentWordIndexToFind;
    } else {
        match = std::find_if(_currentWordList.begin(), _currentWordList.end(),
                             [&](const std::string& word) { return Shared::ToUpper(word) == selectedText; });
    }
    if (match == _currentWordList.end()) return Miss(letterCount);
    outcome.matched = true;
    outcome.word = *match;
    // Read before it is raised: with the defaults three hits in a row earn 1, 2 and 3, and a miss
    // sets the next one back to 1.
    outcome.points = currentPointsToGetPerCorrectWord;
    currentPointsToGetPerCorrectWord += pointsIncreaseValuePerCorrectWord;
    if (_modeFindInOrder) {
        BuildTask(_currentWordList);
        // BuildTask has already moved the index on: in a sentence of three words the last hit
        // takes it from 2 to 3, the size of the list.
        outcome.complete = _currentWordIndexToFind == static_cast<int>(_currentWordList.size());
    } else {
        // Copied before the erase, which invalidates the iterator. One entry goes per hit, so a
        // word listed twice has to be found twice.
        const std::string upper = Shared::ToUpper(*match);
        _currentWordList.erase(match);
        auto shown = std::find_if(_currentWordListShuffled.begin(), _currentWordListShuffled.end(),
                                  [&](const std::string& word) { return Shared::ToUpper(word) == upper; });
        if (shown != _currentWordListShuffled.end()) _currentWordListShuffled.erase(shown);
        BuildTask(_currentWordListShuffled);
        outcome.complete = _currentWordList.empty();
    }
    return outcome;
}

WormRound::Outcome WormRound::Miss(std::size_t letterCount) {
    Outcome outcome;
    if (letterCount < 2) return outcome;
    outcome.points = -1;
    currentPointsToGetPerCorrectWord = pointsToGetPerCorrectWordStart;
    return outcome;
}

void WormRound::BuildTask(const std::vector<std::string>& words) {
    ++_currentWordIndexToFind;
    std::string body;
    if (_modeFindInOrder) {
        const std::string open = std::string("<color=#") + SENTENCE_COLOUR + ">";
        body = open;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) body += " ";
            // The sentence colour is closed round the white word and opened again after it. Once
            // the index equals the word count no word matches, and the finished sentence stands in
            // one colour.
            if (static_cast<int>(i) == _currentWordIndexToFind)
                body += "</color><color=#FFFFFFFF>" + words[i] + "</color>" + open;
            else
                body += words[i];
        }
        body += _worm.closingSign + "</color>";
    } else {
        for (std::size_t i = 0; i < words.size(); ++i) body += (i > 0 ? ", " : "") + words[i];
    }
    _currentTask = HeaderOnly() + body;
}

}
