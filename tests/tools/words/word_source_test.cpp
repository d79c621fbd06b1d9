/*
 * Tests the word-list reader, the gender list and the spell checker. The reader and gender tests
 * write a small input file into one temporary directory per process, load it and delete it at the
 * end. ReadWordList returns the usable rows and appends the problems to an error list, which
 * HasError searches by fragment. The spelling test reads existing dictionaries instead.
 */
#include "GenderList.h"
#include "SpellChecker.h"
#include "WordSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace Quillet::Tools::Words;

namespace {

// A directory of this process's own, so two builds running the tests at once never share a file.
struct ProcessTempDir {
    std::filesystem::path path;
    ProcessTempDir() {
        // mkdtemp replaces the six trailing X characters in place, so the pattern must end in them
        // and be writable; afterwards it holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet_words_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~ProcessTempDir() {
        // With an error_code, remove_all reports a failure instead of throwing out of a
        // destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& TempDir() {
    // Made on the first call and removed at normal process exit, so callers share one directory.
    static const ProcessTempDir dir;
    return dir.path;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = TempDir() / name;
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before the reader opens it.
    std::ofstream(path) << text;
    return path.string();
}

bool HasError(const std::vector<std::string>& errors, const std::string& part) {
    for (const auto& e : errors) {
        if (e.find(part) != std::string::npos) return true;
    }
    return false;
}

}

TEST(WordSource, ReadsRowsAndReportsEachBrokenFieldWithItsLine) {
    const std::string file = WriteTemp("quillet_nouns_test.tsv",
                                       "# comment\n"
                                       "word\tarticle\tpicture\tgrades\tcategories\tsyllables\tspeech\n"
                                       "Igel\tder\t1f994\t1-2\tTiere,Wald\t\t\n"
                                       "Apfel\tdie\t1f34e\t1\t\t\t\n"
                                       "Hund\tder\t\t1\t\t\t\n"
                                       "Katze\tdie\t1f408\t5\t\t\t\n"
                                       "Maus\tdie\tmouse\t1\t\t\t\n"
                                       "Giraffe\tdie\t1f992\t2,3\t\t\t[[gir'af@]]\n");
    std::vector<std::string> errors;
    const auto words = ReadWordList(file, WordKind::Noun, errors);

    // A wrong but well-formed article is the gender cross-check's business, not the reader's.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].word, "Igel");
    EXPECT_EQ(words[0].grades, (std::vector<int>{1, 2}));
    EXPECT_EQ(words[0].origin, file + ":3");
    EXPECT_EQ(words[0].categories, (std::vector<std::string>{"Tiere", "Wald"}));
    EXPECT_TRUE(words[1].categories.empty());
    EXPECT_EQ(words[2].grades, (std::vector<int>{2, 3}));
    EXPECT_EQ(words[2].speech, "[[gir'af@]]");
    EXPECT_FALSE(HasError(errors, "Apfel"));
    EXPECT_TRUE(HasError(errors, ":5: Hund: a noun needs a picture"));
    EXPECT_TRUE(HasError(errors, ":6: Katze: grades \"5\""));
    EXPECT_TRUE(HasError(errors, ":7: Maus: picture \"mouse\" is neither an emoji code point"));
    std::remove(file.c_str());
}

TEST(WordSource, NounListNeedsArticleColumnAndArticles) {
    const std::string file = WriteTemp("quillet_nouns_bad.tsv", "word\tpicture\tgrades\nIgel\t1f994\t1\n");
    std::vector<std::string> errors;
    ReadWordList(file, WordKind::Noun, errors);
    EXPECT_TRUE(HasError(errors, ":1: header lacks column \"article\""));
    EXPECT_TRUE(HasError(errors, ":2: Igel: article \"\" is not der, die or das"));
    std::remove(file.c_str());
}

TEST(GenderList, ReadsGendersOfEveryGermanEntryButNotTheEnglishSide) {
    // Leiter stands on two lines, and its genders add up to der and die. A {pl} mark adds no
    // article, so Igel keeps der alone; {n} after "::" belongs to the English side, and {vi} is no
    // gender.
    const std::string file = WriteTemp("quillet_genders.txt",
                                       "Leiter {m} der Abteilung; Leiterin {f} :: head\n"
                                       "Leiter {f} | Leitern {pl} :: ladder | ladders\n"
                                       "Igel {m} [zool.] | Igel {pl} :: hedgehog {n}\n"
                                       "laufen {vi} :: to run\n");
    GenderList genders;
    genders.Load(file);
    EXPECT_EQ(genders.ArticlesOf("Leiter"), (std::set<std::string>{"der", "die"}));
    EXPECT_EQ(genders.ArticlesOf("Leiterin"), (std::set<std::string>{"die"}));
    EXPECT_EQ(genders.ArticlesOf("Igel"), (std::set<std::string>{"der"}));
    EXPECT_TRUE(genders.ArticlesOf("hedgehog").empty());
    EXPECT_TRUE(genders.ArticlesOf("laufen").empty());
    std::remove(file.c_str());
}

TEST(SpellChecker, KnowsGermanAndTheProjectListButNotTypos) {
    SpellChecker spelling(HUNSPELL_AFF, HUNSPELL_DIC);
    spelling.AddWordList(std::string(QUILLET_SOURCE_DIR) + "/content/words/project-words.txt");
    EXPECT_TRUE(spelling.IsCorrect("Schildkröte"));
    EXPECT_TRUE(spelling.IsCorrect("Koala"));
    EXPECT_FALSE(spelling.IsCorrect("Schildkrörte"));
    EXPECT_FALSE(spelling.IsCorrect("Hnud"));
}
