/*
 * Checks what a finished round earns and what deleting a grade's progress removes. EvaluateResult
 * gets a score table and a score, and its outcome is compared both with the expected values and
 * with the state it leaves in the app info and puzzle services. DeleteGradeProgress is run with
 * two themes filled, so that the theme left alone proves the deletion stays within the current
 * one.
 */
#include "results/ResultRewards.h"

#include "core/AppInfoService.h"
#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "puzzle/PuzzleDataManager.h"

#include <gtest/gtest.h>

using namespace Quillet;
using Placement = Results::ResultPlacementHelperBase::Placement;
using Results::Star;

namespace {

class ResultRewardsTest : public ::testing::Test {
protected:
    ResultRewardsTest() { appInfo.SetCurrentTheme(Theme::Underwater); }

    // Keeps the points in the order given and does not sort; the tests list them from highest to
    // lowest.
    static std::vector<ScoreEntry> Table(std::initializer_list<std::int32_t> points) {
        std::vector<ScoreEntry> table;
        for (const std::int32_t p : points) table.push_back({"Mia", p, {}});
        return table;
    }
    // Each piece state above zero adds one, so the sum counts pieces, not state values.
    int EarnedPieces(Theme theme) {
        int earned = 0;
        for (const Puzzle::PuzzleInfo& info : puzzles.Container(theme)->puzzles)
            for (const std::int32_t state : *puzzles.GetPieceStates(info.id)) earned += state > 0;
        return earned;
    }

    Engine::LogCapture log;
    // The store and assets must stay declared before the two services, whose initializers take
    // them: members are built in this order and destroyed in reverse.
    Engine::KeyValueStore store;
    Engine::Assets assets;
    Services::AppInfoService appInfo{store, assets};
    Puzzle::PuzzleDataManager puzzles{store, assets};
};

}

TEST_F(ResultRewardsTest, CaptionStarCueAndRewardsFollowThePlace) {
    struct Case {
        std::vector<ScoreEntry> table;
        std::int32_t score;
        Placement placement;
        const char* caption;
        Star star;
        bool cue, piece, flag;
    };
    // A tie ranks behind the stored entry: 10 against {10} is Second. 8 against {30, 20, 10, 5}
    // lands between 10 and 5, neither in the top three nor at the end, hence Default. A first
    // entry in an empty table raises the flag but gives no cue or piece, and zero points turn the
    // caption to "Schade." even in first place.
    const Case cases[] = {
        {Table({}), 7, Placement::Highscore, "Punkte erzielt. Super!", Star::Jumping, false, false, true},
        {Table({10}), 12, Placement::Highscore, "Punkte erzielt. Super!", Star::Jumping, true, true, true},
        {Table({10}), 10, Placement::Second, "Punkte erzielt.", Star::Shaking, false, false, false},
        {Table({30, 20, 10, 5}), 15, Placement::Third, "Punkte erzielt.", Star::Shaking, false, false, false},
        {Table({30, 20, 10}), 5, Placement::Last, "Punkte erzielt.", Star::Still, false, false, false},
        {Table({30, 20, 10, 5}), 8, Placement::Default, "Punkte erzielt.", Star::Still, false, false, false},
        {Table({10}), 0, Placement::Second, "Punkte erzielt. Schade.", Star::Shaking, false, false, false},
        {Table({}), 0, Placement::Highscore, "Punkte erzielt. Schade.", Star::Jumping, false, false, true},
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so a flag left set by an earlier row would fail the rows
        // that expect false.
        appInfo.SetNewHighscoreAvailableForCurrentTheme(false);
        // Pieces add up from row to row, so only the difference is compared.
        const int before = EarnedPieces(Theme::Underwater);
        const Results::ResultOutcome outcome = Results::EvaluateResult(c.table, c.score, appInfo, puzzles);
        const std::string what = std::to_string(c.table.size()) + " stored, " + std::to_string(c.score) + " points";
        EXPECT_EQ(outcome.placement, c.placement) << what;
        EXPECT_EQ(outcome.caption, c.caption) << what;
        EXPECT_EQ(outcome.star, c.star) << what;
        EXPECT_EQ(outcome.beatsStoredBest, c.cue) << what;
        EXPECT_EQ(outcome.pieceGranted, c.piece) << what;
        EXPECT_EQ(EarnedPieces(Theme::Underwater) - before, c.piece ? 1 : 0) << what;
        EXPECT_EQ(appInfo.NewHighscoreAvailableForCurrentTheme(), c.flag) << what;
    }
}

TEST_F(ResultRewardsTest, WithEveryPuzzleFullANewBestStillCheersButShowsNoPiece) {
    // AddNewPiece returns false once it has no piece left to add, which ends the loop.
    while (puzzles.AddNewPiece(Theme::Underwater)) {}
    const Results::ResultOutcome outcome = Results::EvaluateResult(Table({10}), 12, appInfo, puzzles);
    EXPECT_TRUE(outcome.beatsStoredBest);
    EXPECT_FALSE(outcome.pieceGranted);
    EXPECT_EQ(outcome.caption, "Punkte erzielt. Super!");
}

TEST_F(ResultRewardsTest, DeletingAGradeClearsItsTablesPuzzlesAndBothDots) {
    ASSERT_FALSE(appInfo.GameInfoList().empty());
    const std::shared_ptr<GameInfo> game = appInfo.GameInfoList().front();
    ASSERT_FALSE(game->difficulties.empty());
    game->SelectedDifficulty = game->difficulties.front();
    // A table per grade of the same game, whether or not the catalogue offers it in both.
    for (const Theme theme : {Theme::Jungle, Theme::Underwater}) {
        // The highscore flag is set for the current theme, so the theme is switched first. The
        // loop ends on Underwater, which makes that the grade deleted below.
        appInfo.SetCurrentTheme(theme);
        ScoreData::AddScore(store, game.get(), {"Ben", 9, {}}, theme);
        ASSERT_TRUE(puzzles.AddNewPiece(theme));
        appInfo.SetNewHighscoreAvailableForCurrentTheme(true);
    }

    Results::DeleteGradeProgress(appInfo, puzzles);
    EXPECT_TRUE(ScoreData::GetScoreList(store, game.get(), Theme::Underwater).empty());
    EXPECT_EQ(EarnedPieces(Theme::Underwater), 0);
    EXPECT_FALSE(puzzles.HasNewPiece(Theme::Underwater));
    EXPECT_FALSE(appInfo.NewHighscoreAvailableForCurrentTheme());

    EXPECT_EQ(ScoreData::GetScoreList(store, game.get(), Theme::Jungle).size(), 1u);
    EXPECT_EQ(EarnedPieces(Theme::Jungle), 1);
    EXPECT_TRUE(puzzles.HasNewPiece(Theme::Jungle));
    // The flag can only be read for the current theme, so Jungle has to be selected again first.
    appInfo.SetCurrentTheme(Theme::Jungle);
    EXPECT_TRUE(appInfo.NewHighscoreAvailableForCurrentTheme());
}
