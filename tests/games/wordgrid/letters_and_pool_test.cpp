/*
 * Tests how text is split into grid letters and how the pool picks puzzles and their layouts. The
 * pool tests build puzzles whose word and sign row carry their own index, so a draw can be
 * identified from its content. Random choices are repeated over a fixed range of seeds, which
 * makes a failure reproducible from the seed it prints.
 */
#include "engine/core/Random.h"
#include "games/shared/Letters.h"
#include "games/wordgrid/PuzzlePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

TEST(Letters, OneCellPerCodePointAndGermanUpperCase) {
    EXPECT_EQ(Shared::RowLetters("Ä P F E L"), (std::vector<std::string>{"Ä", "P", "F", "E", "L"}));
    // The spaces between cells are optional: "ÖÜ Z" has three letters with only one space. Ö and Ü
    // take two bytes each in UTF-8, so splitting by byte would give too many cells.
    EXPECT_EQ(Shared::RowLetters("ÖÜ Z"), (std::vector<std::string>{"Ö", "Ü", "Z"}));
    EXPECT_EQ(Shared::ToUpper("Käse"), "KÄSE");
    EXPECT_EQ(Shared::ToUpper("Löwe"), "LÖWE");
    EXPECT_EQ(Shared::ToUpper("Tür"), "TÜR");
    // A stray continuation byte stays one letter instead of vanishing.
    EXPECT_EQ(Shared::SplitLetters("A\x80"), (std::vector<std::string>{"A", "\x80"}));
}

// Text saved by an editor that writes umlauts as a vowel and a combining diaeresis (U+0308) still gives
// one cell per letter, and a word in either form matches a grid in either form.
TEST(Letters, DecomposedUmlautsAreOneLetter) {
    const std::string decomposedA = "A\xCC\x88";
    EXPECT_EQ(Shared::RowLetters(decomposedA + " P F E L"), (std::vector<std::string>{"Ä", "P", "F", "E", "L"}));
    // A hex escape takes in every hex digit that follows it. The literal can run on here only
    // because w is not one; a letter from a to f would need a split literal.
    EXPECT_EQ(Shared::ToUpper("Lo\xCC\x88we"), "LÖWE");
    EXPECT_EQ(Shared::ToUpper("Tu\xCC\x88r"), "TÜR");
    // A combining mark with no German composition stays with its letter.
    EXPECT_EQ(Shared::SplitLetters("E\xCC\x81X"), (std::vector<std::string>{"E\xCC\x81", "X"}));
}

// Puzzle i has the single word "W" plus i, and its variation v the single sign row v. With
// variations at 0 the puzzles have no layout at all.
std::vector<SearchableGrid> Puzzles(int count, int variations = 1) {
    std::vector<SearchableGrid> puzzles;
    for (int i = 0; i < count; ++i) {
        SearchableGrid puzzle;
        puzzle.wordsToFind = {"W" + std::to_string(i)};
        for (int v = 0; v < variations; ++v) puzzle.gridVariations.push_back(Grid{false, {std::to_string(v)}});
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

// Each call starts with a fresh pool, so the first draws belong to its first round. The result of
// Next is dereferenced unchecked, so at least one puzzle is needed.
std::vector<std::string> Draws(int puzzles, int draws) {
    PuzzlePool pool;
    pool.Reset(Puzzles(puzzles));
    std::vector<std::string> words;
    for (int i = 0; i < draws; ++i) words.push_back(pool.Next()->wordsToFind.front());
    return words;
}

TEST(PuzzlePool, NoImmediateRepeatAndEveryPuzzleEachRound) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        // With a single puzzle a repeat cannot be avoided, and it must still be handed out each
        // time.
        EXPECT_EQ(Draws(1, 5), std::vector<std::string>(5, "W0"));
        // For two puzzles, no immediate repeat means strict alternation, also where one round of
        // two meets the next.
        const std::vector<std::string> two = Draws(2, 12);
        for (std::size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << "seed " << seed;
        // Thirty draws from three puzzles cover ten rounds, so the joins between rounds are tested
        // too.
        const std::vector<std::string> three = Draws(3, 30);
        for (std::size_t i = 1; i < three.size(); ++i) EXPECT_NE(three[i], three[i - 1]) << "seed " << seed;
        EXPECT_EQ(std::set<std::string>(three.begin(), three.begin() + 3).size(), 3u) << "the first round plays all";
    }
}

TEST(PuzzlePool, EmptyConfigurationGivesNothing) {
    PuzzlePool pool;
    pool.Reset({});
    EXPECT_EQ(pool.Next(), nullptr);
}

// The tutorial is filmed on the opening grid (the first puzzle's first layout); only it opens on it.
TEST(PuzzlePool, OnlyTheTutorialOpensOnTheOpeningGrid) {
    struct Shape {
        int puzzles, variations;
    };
    // With 3x1 only the puzzle can differ from the opening grid, with 1x3 only the layout, with
    // 3x2 either of them. With 2x0 there is no layout to choose, so the puzzle alone decides.
    for (const Shape shape : {Shape{3, 1}, Shape{1, 3}, Shape{3, 2}, Shape{2, 0}})
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Engine::Random::InitState(seed);
            for (const bool tutorial : {true, false}) {
                PuzzlePool pool;
                pool.Reset(Puzzles(shape.puzzles, shape.variations));
                const PuzzlePool::Puzzle first = pool.First(tutorial);
                ASSERT_NE(first, nullptr);
                // The layout is chosen after First, because the opening grid is a matter of both
                // puzzle and layout.
                const Grid* layout = PuzzlePool::ChooseVariation(*first);
                // In the 3x2 shape, W0 with sign row "1" does not count as the opening grid, so a
                // normal game may start with it.
                const bool opening = first->wordsToFind.front() == "W0" && (!layout || layout->signs.front() == "0");
                EXPECT_EQ(opening, tutorial) << shape.puzzles << "x" << shape.variations << " seed " << seed;
                // Play must go on after the first grid, even in the 1x3 shape where the only
                // puzzle has just been given out.
                EXPECT_NE(pool.Next(), nullptr);
            }
        }
    // Kept out of the shapes above: with one puzzle and one layout the opening grid is the only
    // choice, so a normal game has to start on it as well.
    PuzzlePool single;
    single.Reset(Puzzles(1, 1));
    EXPECT_NE(single.First(false), nullptr) << "the only grid is played";
}

// All draws go to the same puzzle object, since the wasPlayed marks sit in its grids; a new puzzle
// for each draw would lose them.
std::vector<std::string> Variations(int count, int draws) {
    SearchableGrid puzzle = Puzzles(1, count).front();
    std::vector<std::string> chosen;
    for (int i = 0; i < draws; ++i) chosen.push_back(PuzzlePool::ChooseVariation(puzzle)->signs.front());
    return chosen;
}

TEST(PuzzlePool, VariationsCycleWithoutImmediateRepeat) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_EQ(Variations(1, 4), std::vector<std::string>(4, "0"));
        // Two layouts have to alternate, and below, the first three draws from three layouts must
        // show each of them once.
        const std::vector<std::string> two = Variations(2, 10);
        for (std::size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << "seed " << seed;
        const std::vector<std::string> three = Variations(3, 30);
        for (std::size_t i = 1; i < three.size(); ++i) EXPECT_NE(three[i], three[i - 1]) << "seed " << seed;
        EXPECT_EQ(std::set<std::string>(three.begin(), three.begin() + 3).size(), 3u);
    }
    // Data that marks every variation as played still gives one.
    SearchableGrid marked = Puzzles(1, 2).front();
    // The loop takes each grid by reference so that the marks reach the puzzle itself, leaving no
    // unplayed layout to pick.
    for (Grid& grid : marked.gridVariations) grid.wasPlayed = true;
    EXPECT_NE(PuzzlePool::ChooseVariation(marked), nullptr);
}

}
}
