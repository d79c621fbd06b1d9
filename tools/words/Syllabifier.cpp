#include "Syllabifier.h"

#include "Utf8.h"

#include <hyphen.h>

#include <cstdlib>
#include <stdexcept>

namespace Quillet::Tools::Words {
namespace {

bool IsVowel(char32_t c)
{
    return std::u32string_view(U"aeiouäöüy").find(c) != std::u32string_view::npos;
}

bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || c == U'ä' || c == U'ö' || c == U'ü' || c == U'ß';
}

// Vowel pairs that are spoken as one sound and therefore stay together.
bool IsVowelPair(char32_t a, char32_t b)
{
    static const std::u32string_view PAIRS[] = {U"ai", U"au", U"ei", U"eu", U"äu", U"ie", U"aa", U"ee", U"oo", U"oi"};
    for (auto pair : PAIRS) {
        if (pair[0] == a && pair[1] == b)
            return true;
    }
    return false;
}

// The u of "qu" is part of the consonant sound, not a vowel.
bool IsVowelAt(const std::u32string& w, size_t i)
{
    return IsVowel(w[i]) && !(w[i] == U'u' && i > 0 && w[i - 1] == U'q');
}

// Length of the consonant sound starting at i (sch, ch, ck, qu, ph or one letter), 0 when there is none.
size_t ConsonantSoundAt(const std::u32string& w, size_t i)
{
    const std::u32string_view rest = std::u32string_view(w).substr(i);
    if (rest.starts_with(U"sch"))
        return 3;
    for (auto pair : {U"ch", U"ck", U"qu", U"ph"}) {
        if (rest.starts_with(pair))
            return 2;
    }
    if (!rest.empty() && IsLetter(rest[0]) && !IsVowel(rest[0]))
        return 1;
    return 0;
}

// Break positions inside an English vowel pair that is one sound (Jeans, Toast, Team); German words with
// the same letters split them (Li-ne-al, Ko-a-la), so only these loanwords are kept together.
std::set<size_t> EnglishPairs(const std::u32string& w)
{
    static const std::u32string_view STEMS[] = {U"jeans", U"toast", U"team", U"steak", U"beach", U"coach", U"cream"};
    std::set<size_t> inside;
    for (auto stem : STEMS) {
        for (size_t at = w.find(stem); at != std::u32string::npos; at = w.find(stem, at + 1)) {
            for (size_t i = 1; i < stem.size(); ++i) {
                if (IsVowel(stem[i - 1]) && IsVowel(stem[i]))
                    inside.insert(at + i);
            }
        }
    }
    return inside;
}

// A piece that starts with a lone vowel, followed by one consonant sound and a vowel, gives that vowel a
// syllable of its own: I-gel at the start of a word, Back-o-fen and See-i-gel after a compound joint.
void SplitLoneVowel(const std::u32string& w, size_t start, std::set<size_t>& breaks)
{
    const size_t n = w.size();
    if (start + 2 >= n || !IsVowel(w[start]) || IsVowel(w[start + 1]))
        return;
    const size_t sound = ConsonantSoundAt(w, start + 1);
    if (sound > 0 && start + 1 + sound < n && IsVowelAt(w, start + 1 + sound))
        breaks.insert(start + 1);
}

bool HasVowel(const std::u32string& w, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        if (IsVowel(w[i]))
            return true;
    }
    return false;
}

}

Syllabifier::Syllabifier(const std::string& patternFile)
    : _dict(hnj_hyphen_load(patternFile.c_str()))
{
    if (_dict == nullptr)
        throw std::runtime_error("cannot load hyphenation patterns " + patternFile);
}

Syllabifier::~Syllabifier()
{
    hnj_hyphen_free(_dict);
}

std::set<size_t> Syllabifier::PatternBreaks(const std::u32string& lower) const
{
    // The pattern file is ISO-8859-1, so the word is handed over in that encoding.
    std::string latin1;
    for (char32_t c : lower) {
        if (c > 0xFF)
            throw std::runtime_error("letter outside ISO-8859-1 in \"" + EncodeUtf8(lower) + "\"");
        latin1.push_back(static_cast<char>(c));
    }
    std::vector<char> hyphens(latin1.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(_dict, latin1.c_str(), static_cast<int>(latin1.size()), hyphens.data(), nullptr, &rep, &pos,
        &cut, 2, 2, 2, 2);
    std::set<size_t> breaks;
    for (size_t i = 0; i + 1 < latin1.size(); ++i) {
        if (hyphens[i] & 1)
            breaks.insert(i + 1);
    }
    if (rep != nullptr) {
        for (size_t i = 0; i < latin1.size(); ++i)
            std::free(rep[i]);
        std::free(rep);
        std::free(pos);
        std::free(cut);
    }
    return breaks;
}

std::set<size_t> Syllabifier::ApplySchoolRules(const std::u32string& w, std::set<size_t> breaks)
{
    const size_t n = w.size();

    const std::set<size_t> english = EnglishPairs(w);
    for (size_t inside : english)
        breaks.erase(inside);

    // Lone vowels at the start of the word and after each joint the patterns found.
    const std::set<size_t> starts = breaks;
    SplitLoneVowel(w, 0, breaks);
    for (size_t start : starts)
        SplitLoneVowel(w, start, breaks);

    // Two vowels in a row belong to two syllables unless they are spoken as one sound: Ra-di-o, Ei-er. A pair
    // the patterns already split spans a prefix or a joint (be-ei-len, ge-eig-net) and is no pair.
    for (size_t i = 0; i < n;) {
        if (!IsVowelAt(w, i)) {
            ++i;
            continue;
        }
        const bool pair = i + 1 < n && IsVowelAt(w, i + 1) && !breaks.contains(i + 1)
            && (IsVowelPair(w[i], w[i + 1]) || english.contains(i + 1));
        const size_t next = pair ? i + 2 : i + 1;
        if (next < n && IsVowelAt(w, next))
            breaks.insert(next);
        i = next;
    }

    // Every syllable needs a vowel; a break that leaves a piece without one goes.
    bool changed = true;
    while (changed) {
        changed = false;
        size_t start = 0;
        for (auto it = breaks.begin(); it != breaks.end(); ++it) {
            const size_t end = *it;
            const auto following = std::next(it);
            const size_t nextEnd = following == breaks.end() ? n : *following;
            if (!HasVowel(w, start, end) || !HasVowel(w, end, nextEnd)) {
                breaks.erase(it);
                changed = true;
                break;
            }
            start = end;
        }
    }
    return breaks;
}

std::vector<std::string> Syllabifier::Split(std::string_view word) const
{
    const std::u32string original = DecodeUtf8(word);
    const std::u32string lower = ToLowerGerman(original);
    const std::set<size_t> breaks = ApplySchoolRules(lower, PatternBreaks(lower));
    std::vector<std::string> syllables;
    size_t start = 0;
    for (size_t end : breaks) {
        syllables.push_back(EncodeUtf8(original.substr(start, end - start)));
        start = end;
    }
    syllables.push_back(EncodeUtf8(original.substr(start)));
    return syllables;
}

}
