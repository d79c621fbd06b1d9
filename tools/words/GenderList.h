#pragma once

#include <map>
#include <set>
#include <string>

namespace Quillet::Tools::Words {

// Noun genders read from a German-English dictionary in "Wort {m} ... :: word" form; used to cross-check
// the articles people wrote, never shipped.
class GenderList {
public:
    void Load(const std::string& file);
    // The articles ("der", "die", "das") the dictionary knows for a noun; empty when it does not list it.
    std::set<std::string> ArticlesOf(const std::string& noun) const;
    bool Empty() const { return _articles.empty(); }

private:
    void AddEntry(const std::string& piece);

    std::map<std::string, std::set<std::string>> _articles;
};

}
