/*
 * Checks how puzzle pieces are granted theme by theme, and how their states and the marks for new
 * ones travel between a PuzzleDataManager and the key-value store. A manager is built from a store
 * and an asset root. Grants and deletions change both its memory and the store, so a second
 * manager on the same store carries on where the first stopped. The small fixture list supplies
 * known puzzle ids, while two tests read the default asset root to check the game's own list and
 * pictures.
 */
#include "puzzle/PuzzleDataManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace Quillet;
using namespace Quillet::Puzzle;

namespace {

const std::filesystem::path FIXTURE = std::filesystem::path(QUILLET_TEST_FIXTURES) / "puzzle";

class PuzzleDataManagerTest : public ::testing::Test {
protected:
    // Alive before a test body builds its manager, so errors logged while the puzzle list is read
    // are caught too.
    Engine::LogCapture log;
    Engine::KeyValueStore store;
    Engine::Assets assets{FIXTURE};
};

// The id must be in the list: GetPieceStates returns null for an unknown one, and the result is
// dereferenced at once.
std::set<int> LoosePieces(PuzzleDataManager& manager, int id) {
    std::set<int> indices;
    const PieceStates& states = *manager.GetPieceStates(id);
    for (int i = 0; i < PieceCount; ++i)
        if (states[i] == PIECE_LOOSE) indices.insert(i);
    return indices;
}

}

TEST_F(PuzzleDataManagerTest, ListSkipsRepeatedIdsAndRecordsWithoutId) {
    PuzzleDataManager manager(store, assets);
    ASSERT_NE(manager.Container(Theme::Jungle), nullptr);  // a theme given by its number
    ASSERT_EQ(manager.Container(Theme::Jungle)->puzzles.size(), 1u);
    EXPECT_EQ(manager.Container(Theme::Jungle)->puzzles[0].id, 3);
    EXPECT_EQ(manager.Info(1)->title, "Eins");
    EXPECT_TRUE(log.Contains("puzzle id 1 appears twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("without a whole-number id", Engine::LogLevel::Error));
}

TEST_F(PuzzleDataManagerTest, GrantsFillTheFirstPuzzleBeforeTheSecondAndStopWhenAllAreFull) {
    Engine::Random::InitState(7);
    PuzzleDataManager manager(store, assets);
    for (int grant = 1; grant <= PieceCount; ++grant) {
        ASSERT_TRUE(manager.AddNewPiece(Theme::Underwater));
        // The set has to grow by one with each grant, so picking a piece that is already loose
        // would leave its size behind. After grant 3, three different indices are loose and puzzle
        // 2 is still locked.
        EXPECT_EQ(LoosePieces(manager, 1).size(), static_cast<std::size_t>(grant));
        EXPECT_TRUE(manager.IsLocked(2));
    }
    // Complete means that every piece is earned: here all of them are loose and none is placed
    // yet.
    EXPECT_TRUE(manager.IsComplete(1));
    ASSERT_TRUE(manager.AddNewPiece(Theme::Underwater));
    EXPECT_EQ(LoosePieces(manager, 2).size(), 1u);
    // Starts at 2 because puzzle 2 got its first piece just above; at 15 pieces per puzzle, 14
    // more fill it.
    for (int grant = 2; grant <= PieceCount; ++grant) ASSERT_TRUE(manager.AddNewPiece(Theme::Underwater));

    EXPECT_FALSE(manager.AddNewPiece(Theme::Underwater));
    EXPECT_TRUE(manager.IsComplete(2));
    EXPECT_EQ(LoosePieces(manager, 2).size(), static_cast<std::size_t>(PieceCount));
    EXPECT_TRUE(manager.IsLocked(3)) << "another theme's puzzle took a piece";

    // Everything reached the store under the keys as named.
    EXPECT_EQ(store.GetInt("Puzzle_2_PieceState_14"), PIECE_LOOSE);
    EXPECT_EQ(store.GetInt("Puzzle_1_HasNew"), 1);
    EXPECT_EQ(store.GetInt("Puzzle_3_HasNew"), 0);
}

TEST_F(PuzzleDataManagerTest, TheGameListGivesFortyFivePiecesPerGradeAndNoFortySixth) {
    Engine::Assets build{Engine::Assets::DefaultRoot()};
    PuzzleDataManager manager(store, build);
    for (const Theme theme : {Theme::Underwater, Theme::Jungle, Theme::Fantasy, Theme::Space}) {
        // 45 is three puzzles of 15 pieces, so the next grant finds nothing left in the theme and
        // returns false.
        for (int grant = 0; grant < 45; ++grant) ASSERT_TRUE(manager.AddNewPiece(theme)) << ThemeName(theme) << grant;
        EXPECT_FALSE(manager.AddNewPiece(theme)) << ThemeName(theme);
    }
}

TEST_F(PuzzleDataManagerTest, NoThemeOrAnUnknownOneGrantsNothing) {
    PuzzleDataManager manager(store, assets);
    EXPECT_FALSE(manager.AddNewPiece(Theme::None));
    EXPECT_FALSE(manager.AddNewPiece(Theme::Space));
    EXPECT_FALSE(manager.HasNewPiece(Theme::None));
    EXPECT_TRUE(manager.IsLocked(1));
    EXPECT_FALSE(store.HasKey("Puzzle_1_PieceState_0"));
    EXPECT_EQ(manager.GetPieceStates(99), nullptr);
    EXPECT_FALSE(manager.IsNewPieceIn(99).has_value());
    EXPECT_TRUE(manager.GetPieces(1, Theme::Space).empty());
}

TEST_F(PuzzleDataManagerTest, NewMarksLastUntilSeenAndSurviveARestart) {
    {
        // The inner scope destroys this manager before the next one opens, so what the second
        // knows can only come from the store.
        PuzzleDataManager manager(store, assets);
        ASSERT_TRUE(manager.AddNewPiece(Theme::Underwater));
        EXPECT_TRUE(manager.HasNewPiece(Theme::Underwater));
        EXPECT_FALSE(manager.HasNewPiece(Theme::Jungle));
    }
    PuzzleDataManager reopened(store, assets);
    EXPECT_EQ(reopened.IsNewPieceIn(1), std::optional<bool>(true));
    EXPECT_EQ(LoosePieces(reopened, 1).size(), 1u);
    reopened.SeenPieceIn(1);
    EXPECT_FALSE(reopened.HasNewPiece(Theme::Underwater));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("Puzzle_1_HasNew", -1), 0);
}

TEST_F(PuzzleDataManagerTest, DeleteErasesOnlyTheThemeAndRereadsTheStore) {
    PuzzleDataManager manager(store, assets);
    ASSERT_TRUE(manager.AddNewPiece(Theme::Underwater));
    ASSERT_TRUE(manager.AddNewPiece(Theme::Jungle));
    PieceStates* before = manager.GetPieceStates(1);
    (*before)[0] = PIECE_PLACED;
    manager.SetPieceStates(1, *before);

    manager.Delete(Theme::Underwater);
    EXPECT_FALSE(store.HasKey("Puzzle_1_PieceState_0"));
    EXPECT_FALSE(store.HasKey("Puzzle_1_HasNew"));
    // Asked of the same manager, so the deletion has to reset its memory as well as remove the
    // keys.
    EXPECT_TRUE(manager.IsLocked(1));
    EXPECT_FALSE(manager.HasNewPiece(Theme::Underwater));
    EXPECT_FALSE(manager.IsLocked(3));
    EXPECT_TRUE(manager.HasNewPiece(Theme::Jungle));
}

TEST(PuzzlePictures, PiecesOfTheBuiltPuzzlesComeInNameOrderWithoutTheFinishedPicture) {
    Engine::KeyValueStore store;
    Engine::Assets assets{Engine::Assets::DefaultRoot()};
    PuzzleDataManager manager(store, assets);
    const std::vector<Engine::SpritePtr> pieces = manager.GetPieces(101, Theme::Underwater);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(PieceCount));
    for (int i = 0; i < PieceCount; ++i) {
        // Two digits make name order equal number order: index 7 is Piece_07 and index 12 is
        // Piece_12, whereas a bare Piece_7 would sort after Piece_12.
        const std::string name = std::string(i < 10 ? "Piece_0" : "Piece_") + std::to_string(i);
        EXPECT_EQ(pieces[i]->name, name);
    }
    EXPECT_NE(manager.GetImage(101, Theme::Underwater), nullptr);
    EXPECT_NE(manager.GetPreviewImage(101, Theme::Underwater), nullptr);
    EXPECT_EQ(manager.GetImage(101, Theme::Jungle), nullptr);
}
