/*
 * Reads a dictionary file into a map from noun to its possible articles. Load cuts the German side
 * of a line into pieces and hands them to AddEntry, which keeps a piece only if it fits the
 * expected form; lookups then read the map. Loading a second file adds to the first.
 */
#include "GenderList.h"

#include <fstream>
#include <stdexcept>

namespace Quillet::Tools::Words {

void GenderList::AddEntry(const std::string& piece)
{
    const size_t first = piece.find_first_not_of(' ');
    // Finds the space before the brace: in "Apfel {m}" that is 5, the gender is at 7 and the
    // closing brace at 8.
    const size_t brace = piece.find(" {");
    if (first == std::string::npos || brace == std::string::npos || brace <= first || brace + 4 > piece.size())
        return;
    const std::string word = piece.substr(first, brace - first);
    const char gender = piece[brace + 2];
    // Tags longer than one letter, such as {pl}, and phrases of several words are dropped.
    if (piece[brace + 3] != '}' || word.find(' ') != std::string::npos || word[0] < 'A')
        return;
    const bool capital = (word[0] >= 'A' && word[0] <= 'Z') || word.starts_with("Ä") || word.starts_with("Ö")
        || word.starts_with("Ü");
    if (!capital)
        return;
    if (gender == 'm')
        _articles[word].insert("der");
    else if (gender == 'f')
        _articles[word].insert("die");
    else if (gender == 'n')
        _articles[word].insert("das");
}

void GenderList::Load(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read gender list " + file);
    // The German side lists entries "Wort {m}" split by | and ;, the English side follows " :: ".
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t sep = line.find(" :: ");
        // Without a separator the whole line counts as German.
        const std::string german = line.substr(0, sep);
        size_t start = 0;
        while (start <= german.size()) {
            size_t end = german.find_first_of("|;", start);
            if (end == std::string::npos)
                end = german.size();
            AddEntry(german.substr(start, end - start));
            start = end + 1;
        }
    }
}

std::set<std::string> GenderList::ArticlesOf(const std::string& noun) const
{
    // Uses find because operator[] would insert unknown nouns.
    const auto it = _articles.find(noun);
    return it == _articles.end() ? std::set<std::string>{} : it->second;
}

}
