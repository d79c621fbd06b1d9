#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "games/bookworm/WormPool.h"
#include "games/bookworm/WormRound.h"
#include "games/bookworm/WormText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Quillet::Games::Bookworm {
namespace {

// A worm whose words may be found in any order; the false flag and the empty sign set it apart
// from Sentence().
Worm Words(std::vector<std::string> words) { return Worm{std::move(words), false, ""}; }

// A worm whose words must be found in the given order; the sign is put after the last word in the
// task text.
Worm Sentence(std::vector<std::string> words, std::string sign) {
    return Worm{std::move(words), true, std::move(sign)};
}

TEST(WormRound, ScoresRightWordsRaisingThePointsAndAMissResetsThem) {
    WormRound round;
    // Each right word in a row is worth 2 more than the one before: 1, then 3. After a miss costs
    // 1 point, the next right word is worth 1 again.
    round.pointsIncreaseValuePerCorrectWord = 2;
    round.Begin(Words({"Hund", "maus", "Bär"}), {"Bär", "Hund", "maus"});
    struct Step {
        const char* selected;
        std::size_t letters;
        int points;
        bool matched;
    };
    // The rows run against one round, so each depends on those above it and they cannot be
    // reordered. The letter count is passed separately and counts letters, not bytes: "XBÄR" is 4
    // letters but 5 bytes in UTF-8.
    const Step steps[] = {
        {"HUND", 4, 1, true},                        // any case in the data: compared in capitals
        {"MAUS", 4, 3, true},   {"K", 1, 0, false},  // a single letter is no move: the raise stays
        {"XBÄR", 4, -1, false},                      // a filler in the selection is wrong and resets the raise
        {"BÄR", 3, 1, true},                         // umlauts in capitals
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected);
        const WormRound::Outcome outcome = round.Check(step.selected, step.letters);
        EXPECT_EQ(outcome.points, step.points);
        EXPECT_EQ(outcome.matched, step.matched);
    }
    // With nothing left to find, the task shrinks to its heading and two line breaks.
    EXPECT_TRUE(round.CurrentWordList().empty());
    EXPECT_EQ(round.Task(), "Finde die Wörter:\n\n");
}

TEST(WormRound, FreeModeIsCompleteOnlyWhenEveryWordIsFound) {
    WormRound round;
    round.Begin(Words({"Eis", "Hut"}), {"Hut", "Eis"});
    EXPECT_FALSE(round.Check("HUT", 3).complete);
    EXPECT_EQ(round.Check("HUT", 3).points, -1) << "a word found once is gone";
    EXPECT_TRUE(round.Check("EIS", 3).complete);
}

TEST(WormRound, OrderedModeRefusesARightWordThatIsNotNext) {
    WormRound round;
    // The second list holds the same words in another order; the expected task and the accepted
    // order both follow the worm's own list, not this one.
    round.Begin(Sentence({"Der", "Hund", "bellt"}, "."), {"bellt", "Der", "Hund"});
    const std::string grey = "<color=#16999DFF>";
    // The task has three parts: words already found, the next word in #FFFFFFFF, and the rest with
    // the sign. Before the first find the leading part is still written, as an empty colour tag.
    EXPECT_EQ(round.Task(), std::string(WormRound::HEADER_SENTENCE) + grey + "</color><color=#FFFFFFFF>Der</color>" +
                                grey + " Hund bellt.</color>");
    // The refusal must not use the word up: "HUND" has to be accepted after "DER", or "BELLT"
    // could not complete the sentence below.
    EXPECT_EQ(round.Check("HUND", 4).points, -1);
    EXPECT_EQ(round.Check("DER", 3).points, 1);
    EXPECT_EQ(round.Task(), std::string(WormRound::HEADER_SENTENCE) + grey +
                                "Der </color><color=#FFFFFFFF>Hund</color>" + grey + " bellt.</color>");
    EXPECT_FALSE(round.Check("HUND", 4).complete);
    const WormRound::Outcome last = round.Check("BELLT", 5);
    EXPECT_TRUE(last.matched);
    EXPECT_TRUE(last.complete);
    EXPECT_EQ(round.Check("BELLT", 5).points, -1) << "a complete sentence takes no more words";
}

TEST(WormPool, PlaysEveryWormOnceThenRefillsWithoutRepeatingTheLast) {
    Engine::Random::InitState(7);
    WormPool pool;
    pool.Reset({Words({"A1"}), Words({"B1"}), Words({"C1"}), Words({"D1"})});
    // Several laps, because the order is drawn at random and a single lap could avoid a repeat by
    // luck.
    for (int lap = 0; lap < 5; ++lap) {
        std::set<std::string> seen;
        std::string last;
        for (int i = 0; i < 4; ++i) {
            const auto worm = pool.Next();
            ASSERT_TRUE(worm);
            seen.insert(worm->wordsToFind.front());
            last = worm->wordsToFind.front();
        }
        EXPECT_EQ(seen.size(), 4u) << "lap " << lap;
        // The fifth draw is the first one after the refill, the only place where the same worm
        // could come twice running.
        const auto next = pool.Next();
        ASSERT_TRUE(next);
        EXPECT_NE(next->wordsToFind.front(), last) << "the last worm does not come again first";
        // That fifth draw already took one worm from the refilled pool. Resetting restores all
        // four, so the next lap again sees 4 different worms in 4 draws.
        pool.Reset({Words({"A1"}), Words({"B1"}), Words({"C1"}), Words({"D1"})});
    }
}

TEST(WormPool, ASingleWormRepeatsAndOverlongOrMissingWormsBuildNothing) {
    WormPool single;
    single.Reset({Words({"Hund"})});
    // With one worm, the rule against repeating the last one has to give way, or the second draw
    // would have nothing to return.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(single.Next()->wordsToFind.front(), "Hund");

    Engine::LogCapture log;
    WormPool pool;
    // Eight words are one over the limit of 7. The worm is skipped with a log line, not cut short,
    // which leaves nothing to draw.
    pool.Reset({Words({"a", "b", "c", "d", "e", "f", "g", "h"})});
    EXPECT_FALSE(pool.Next());
    EXPECT_TRUE(log.Contains("Bookworm: a worm of 8 words is skipped; a worm holds at most 7"));
    pool.Clear();
    EXPECT_FALSE(pool.Next());
}

TEST(WormText, SevenWordsGetTheirFillerRunsAndNoHiddenWordShows) {
    Engine::Random::InitState(3);
    HiddenWords hidden;
    for (const char* word : {"KOT", "TOR", "BLT"}) hidden.Add(word);
    const std::vector<std::string> words{"Tor", "Öl", "Eis", "Kuh", "Ei", "Hut", "Rad"};
    for (int i = 0; i < 50; ++i) {
        const WormLetters worm = WormText::Build(words, hidden);
        ASSERT_EQ(worm.wordSpans.size(), words.size());
        // The span starts at the letter's index in the list, where "Ö" is a single entry in
        // capitals although the word was given as "Öl".
        EXPECT_EQ(worm.letters[static_cast<std::size_t>(worm.wordSpans[1].first)], "Ö");
        // Seven words and eight runs: one run is left out, so the fillers are 12 letters less that run.
        const std::size_t wordLetters = 3 + 2 + 3 + 3 + 2 + 3 + 3;
        // The seven words have 19 letters, so a built worm has between 28 and 31.
        EXPECT_GE(worm.letters.size(), wordLetters + 9);
        EXPECT_LE(worm.letters.size(), wordLetters + 12);
        EXPECT_TRUE(hidden.Clean(worm.letters, worm.wordSpans));
    }
    // A task word may itself be a listed word; the same letters elsewhere, or backwards, may not.
    const std::vector<std::string> tor{"T", "O", "R", "T", "O", "K"};
    EXPECT_TRUE(hidden.Clean({"T", "O", "R"}, {{0, 3}}));
    // Letters 3 to 5 are T, O, K, outside the excused span {0, 3}, and read KOT from right to
    // left.
    EXPECT_FALSE(hidden.Clean(tor, {{0, 3}})) << "KOT read backwards in the fillers after the word";
}

// A lane crawled rightwards shows the runs in the opposite order, each still reading left to right, so the
// letters meet at other places: a word may show there that the worm's own order does not hold.
TEST(WormText, ALaneCrawledRightwardsIsScannedToo) {
    WormLetters worm;
    worm.letters = {"T", "O", "R", "K", "E", "I"};
    // One number per letter, telling which run it belongs to. Rightwards() reverses the order of
    // the runs but not the letters inside them: TOR, K, EI becomes EI, K, TOR.
    worm.units = {0, 0, 0, 1, 2, 2};
    worm.wordSpans = {{0, 3}, {4, 6}};
    const WormLetters rightwards = worm.Rightwards();
    EXPECT_EQ(rightwards.letters, (std::vector<std::string>{"E", "I", "K", "T", "O", "R"}));
    // The spans move with their words and are listed by position again: EI goes from {4, 6} to {0,
    // 2}, TOR from {0, 3} to {3, 6}.
    EXPECT_EQ(rightwards.wordSpans, (std::vector<std::pair<int, int>>{{0, 2}, {3, 6}}));
    HiddenWords hidden;
    hidden.Add("KTO");
    // Given letters and spans, the scan covers just that order, and TORKEI holds no KTO in either
    // direction. Given the whole worm, it covers the rightward order as well.
    EXPECT_TRUE(hidden.Clean(worm.letters, worm.wordSpans));
    EXPECT_FALSE(hidden.Clean(worm)) << "EI K TOR on a lane crawled rightwards";
}

// Once a word is found the gap closes and its neighbours meet: a banned word must not show there either.
TEST(WormText, ABannedWordMustNotShowOnceAFoundWordHasLeft) {
    WormLetters worm;
    worm.letters = {"H", "U", "T", "E", "I", "Z", "O"};
    worm.units = {0, 0, 0, 1, 1, 2, 2};
    worm.wordSpans = {{0, 3}, {3, 5}, {5, 7}};
    // Bit i of the mask removes word i. Dropping EI takes out letters 3 and 4, so the span of ZO
    // moves from {5, 7} to {3, 5}.
    EXPECT_EQ(worm.Without(0b010).letters, (std::vector<std::string>{"H", "U", "T", "Z", "O"}));
    EXPECT_EQ(worm.Without(0b010).wordSpans, (std::vector<std::pair<int, int>>{{0, 3}, {3, 5}}));
    HiddenWords real;
    real.Add("UTZ");
    EXPECT_TRUE(real.Clean(worm)) << "a real word after a find is no fault";
    HiddenWords banned;
    // The true flag marks the word as banned. It is the only difference from the list above, and
    // it extends the scan to the letters that meet after a find.
    banned.Add("UTZ", true);
    EXPECT_FALSE(banned.Clean(worm)) << "HUT and ZO meet once EI is found";
}

// A banned word may show inside a task word read forwards (SAU in SAUBER), never backwards (NEGER in REGEN);
// a real word may show inside one either way (LEBEN in NEBEL).
TEST(WormText, ABannedWordShowsOnlyInsideATaskWordReadForwards) {
    HiddenWords hidden;
    hidden.Add("SAU", true);
    hidden.Add("NEGER", true);
    hidden.Add("LEBEN");
    const struct {
        std::vector<std::string> letters;
        bool clean;
    } cases[] = {
        {{"S", "A", "U", "B", "E", "R"}, true},
        {{"R", "E", "G", "E", "N"}, false},
        {{"N", "E", "B", "E", "L"}, true},
    };
    for (const auto& c : cases) {
        WormLetters worm;
        worm.letters = c.letters;
        worm.units.assign(c.letters.size(), 0);
        worm.wordSpans = {{0, static_cast<int>(c.letters.size())}};
        EXPECT_EQ(hidden.Clean(worm), c.clean) << c.letters.front() << c.letters.back();
        EXPECT_EQ(hidden.Clean(worm.letters, worm.wordSpans), c.clean) << c.letters.front() << c.letters.back();
    }
}

}
}
