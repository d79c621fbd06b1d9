/*
 * Wraps one hunspell handle that lives as long as the object. The words of a project list go into
 * that handle in memory, so a list must be added before the words it covers are checked.
 */
#include "SpellChecker.h"

#include <hunspell/hunspell.h>

#include <fstream>
#include <stdexcept>

namespace Quillet::Tools::Words {

SpellChecker::SpellChecker(const std::string& affFile, const std::string& dicFile)
{
    // Checked before the handle exists, so throwing here leaves nothing to free.
    if (!std::ifstream(affFile) || !std::ifstream(dicFile))
        throw std::runtime_error("cannot read the spelling dictionary " + dicFile);
    _handle = Hunspell_create(affFile.c_str(), dicFile.c_str());
}

SpellChecker::~SpellChecker()
{
    Hunspell_destroy(_handle);
}

void SpellChecker::AddWordList(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read word list " + file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        Hunspell_add(_handle, line.c_str());
    }
}

bool SpellChecker::IsCorrect(const std::string& word) const
{
    return Hunspell_spell(_handle, word.c_str()) != 0;
}

}
