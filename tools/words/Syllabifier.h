#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace Quillet::Tools::Words {

// Splits German words into the syllables taught in primary school: the hyphenation patterns of the
// dictionary, corrected by the school rules (lone first vowel, vowel pairs, no syllable without a vowel).
class Syllabifier {
public:
    explicit Syllabifier(const std::string& patternFile);
    ~Syllabifier();
    Syllabifier(const Syllabifier&) = delete;
    Syllabifier& operator=(const Syllabifier&) = delete;

    std::vector<std::string> Split(std::string_view word) const;

    // The school rules alone, on a lower-case word and the break positions (break before index) found so far.
    static std::set<size_t> ApplySchoolRules(const std::u32string& lower, std::set<size_t> breaks);

private:
    std::set<size_t> PatternBreaks(const std::u32string& lower) const;

    _HyphenDict* _dict = nullptr;
};

}
