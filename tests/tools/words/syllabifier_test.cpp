#include "Syllabifier.h"
#include "Utf8.h"

#include <gtest/gtest.h>

using Quillet::Tools::Words::DecodeUtf8;
using Quillet::Tools::Words::Syllabifier;

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "-") + p;
    return out;
}

const Syllabifier& Patterns() {
    static const Syllabifier syllabifier(HYPHEN_PATTERNS);
    return syllabifier;
}

}

TEST(Syllabifier, SplitsAsTaughtInSchool) {
    const struct {
        const char* word;
        const char* expected;
    } cases[] = {
        // a lone first vowel before one consonant sound is its own syllable
        {"Igel", "I-gel"},
        {"Elefant", "E-le-fant"},
        {"Esel", "E-sel"},
        {"Ameise", "A-mei-se"},
        {"eckig", "e-ckig"},
        {"Ente", "En-te"},
        {"Apfel", "Ap-fel"},
        // vowel pairs split unless spoken as one sound
        {"Radio", "Ra-di-o"},
        {"Koala", "Ko-a-la"},
        {"Eimer", "Ei-mer"},
        {"Feuer", "Feu-er"},
        {"bauen", "bau-en"},
        {"Toilette", "Toi-let-te"},
        // umlauts reach the ISO-8859-1 patterns
        {"Känguru", "Kän-gu-ru"},
        {"Schildkröte", "Schild-krö-te"},
        {"Zahnbürste", "Zahn-bürs-te"},
        // no piece without a vowel, never a lone last consonant
        {"Regenschirm", "Re-gen-schirm"},
        {"Hund", "Hund"},
        {"Streifenhörnchen", "Strei-fen-hörn-chen"},
        // a prefix or a first part ends before a vowel: be-ei-len, See-i-gel
        {"beeilen", "be-ei-len"},
        {"geeignet", "ge-eig-net"},
        {"Backofen", "Back-o-fen"},
        {"Seeigel", "See-i-gel"},
        {"Bauarbeiter", "Bau-ar-bei-ter"},
        // English vowel pairs are one sound
        {"Jeans", "Jeans"},
        {"Toast", "Toast"},
        {"Team", "Team"},
    };
    for (const auto& c : cases) EXPECT_EQ(Joined(Patterns().Split(c.word)), c.expected) << c.word;
}

TEST(Syllabifier, SchoolRulesDropBreaksThatLeaveNoVowel) {
    // "Schm|et|t|erling": the lone t and the vowel-less start lose their breaks.
    const std::u32string word = DecodeUtf8("schmetterling");
    const auto breaks = Syllabifier::ApplySchoolRules(word, {3, 5, 6, 9});
    EXPECT_EQ(breaks, (std::set<size_t>{6, 9}));
}

TEST(Syllabifier, QuIsOneConsonantSound) { EXPECT_EQ(Joined(Patterns().Split("Aquarium")), "A-qua-ri-um"); }

TEST(Syllabifier, MissingPatternFileThrows) { EXPECT_THROW(Syllabifier("/nonexistent/hyph.dic"), std::runtime_error); }
