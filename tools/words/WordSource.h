#pragma once

#include <string>
#include <vector>

namespace Quillet::Tools::Words {

enum class WordKind { Noun, Verb, Adjective };

const char* KindName(WordKind kind);

// The picture of a word drawn by hand as content/words/pictures/<word>.svg instead of an emoji.
inline constexpr const char* DRAWN_PICTURE = "drawn";

// One row of a curated word list.
struct WordEntry {
    std::string word;
    WordKind kind = WordKind::Noun;
    std::string article;
    std::string picture;
    std::vector<int> grades;
    std::vector<std::string> categories;
    std::string syllables;
    std::string speech;
    std::string origin;
};

// Reads a tab-separated list whose first line names the columns; '#' lines are comments. Rows with
// malformed fields are reported in `errors` as "file:line: word: message" and skipped.
std::vector<WordEntry> ReadWordList(const std::string& file, WordKind kind, std::vector<std::string>& errors);

}
