#pragma once

#include <string>

struct Hunhandle;

namespace Quillet::Tools::Words {

// German spelling through the system's hunspell dictionary, plus the project's own list for its gaps.
class SpellChecker {
public:
    SpellChecker(const std::string& affFile, const std::string& dicFile);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // One word per line; lines starting with '#' are comments.
    void AddWordList(const std::string& file);
    bool IsCorrect(const std::string& word) const;

private:
    Hunhandle* _handle = nullptr;
};

}
