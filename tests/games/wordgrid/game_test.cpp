#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "games/wordgrid/Board.h"
#include "games/wordgrid/ShieldController.h"
#include "util/particles/CustomParticleEmitterController.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGame.h"
#include "games/wordgrid/WordGridGameController.h"
#include "games/wordgrid/WordGridGraphicTheme.h"
#include "games/wordgrid/WordGridScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

// HUND in row 1, EIS down the last column, OMA in row 0; difficulties 1 and 3 play it on 5 x 5.
constexpr const char* LEVELS = R"({"levels": [{"theme": "WordGrid_Test", "configurations": [
  {"difficulty": 1, "columns": 5, "rows": 5, "grids": [{"wordsToFind": ["Hund", "Eis", "Oma"], "gridVariations": [
    {"signs": ["O M A X Y", "H U N D Q", "Z R W P E", "K L V B I", "T J C G S"]}]}]},
  {"difficulty": 3, "columns": 5, "rows": 5, "grids": [{"wordsToFind": ["Hund", "Eis", "Oma"], "gridVariations": [
    {"signs": ["O M A X Y", "H U N D Q", "Z R W P E", "K L V B I", "T J C G S"]}]}]}]}]})";

const std::vector<Location> HUND{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
const std::vector<Location> EIS{{4, 2}, {4, 3}, {4, 4}};
const std::vector<Location> OMA_BACKWARDS{{2, 0}, {1, 0}, {0, 0}};
const std::vector<Location> MISS{{0, 2}, {1, 2}};

class WordGridGameTest : public ::testing::Test {
protected:
    void Start(int difficulty, int gridStart = 3, int gridIncrease = 1)
    {
        Register(app.Scenes(), Engine::Assets::Main());
        app.Scenes().LoadScene(SCENE_NAME);
        controller = Engine::Object::FindObjectOfType<WordGridGameController>();
        game = Engine::Object::FindObjectOfType<WordGridGame>();
        ASSERT_TRUE(controller && game);
        game->_gameConfig = LEVELS;
        game->_pointsPerGridStartValue = gridStart;
        game->_pointsPerGridIncreaseValue = gridIncrease;
        controller->scoreChangedAtPositionEvent.Add(this, [this](std::int32_t p, Engine::Vec3) { points.push_back(p); });
        controller->gamePendingStartEvent.Add(this, [this] { pending = true; });
        auto info = std::make_shared<GameInfo>();
        info->id = SCENE_NAME;
        info->SelectedDifficulty = GameDifficulty{difficulty, "", 100.0f};
        info->SelectedGraphicDesign = GameGraphicDesign{"WordGrid_Test", ""};
        controller->InitGame(info);
        controller->StartGame();
    }

    Engine::Vec2 WorldCentre(Location l) const
    {
        const Engine::Vec3 p = game->CellAt(l)->transform().position();
        return {p.x, p.y};
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) app.Step();
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(0.05)};
    Engine::InputSystem input{app};
    Engine::LogCapture log;
    WordGridGameController* controller = nullptr;
    WordGridGame* game = nullptr;
    std::vector<std::int32_t> points;
    bool pending = false;
};

TEST_F(WordGridGameTest, BuildsTheBoardOverTwoFrames)
{
    Start(1);
    EXPECT_TRUE(pending);
    EXPECT_EQ(controller->currentTime, 100.0f);
    app.Step();
    Board* board = game->GetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->Holder(4, 4), nullptr);
    EXPECT_EQ(board->Cell(0, 0), nullptr);
    app.Step();
    ASSERT_NE(game->CellAt({0, 0}), nullptr);
    EXPECT_EQ(game->CellAt({0, 0})->Text(), "O");
    EXPECT_EQ(game->CellAt({4, 4})->Text(), "S");
    EXPECT_EQ(game->InitStep(), 3);
}

TEST_F(WordGridGameTest, StreaksRaiseThePointsAndAMissResetsBoth)
{
    Start(1);
    app.Step();
    app.Step();
    game->CheckSelection(HUND);
    game->CheckSelection(MISS);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, -1, 1, 3, 2})) << "the grid bonus comes before the word's points";
    EXPECT_TRUE(game->CellAt({0, 0})->isLocked);

    // The completed grid slides away and the same (only) puzzle comes back with the raises kept.
    app.RunFor(1.5);
    EXPECT_EQ(game->GridsStarted(), 2);
    EXPECT_FALSE(game->CellAt({0, 0})->isLocked);
    points.clear();
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_EQ(points, (std::vector<std::int32_t>{3, 4, 4, 5}));
}

TEST_F(WordGridGameTest, PointsPerWordStartAtTheDifficultyAndOneCellCountsNothing)
{
    Start(3);
    app.Step();
    app.Step();
    game->CheckSelection({{0, 1}});
    EXPECT_TRUE(points.empty());
    game->CheckSelection(HUND);
    EXPECT_EQ(points, (std::vector<std::int32_t>{3}));
    // A found word's cells are locked; selecting them again is no second find.
    game->CheckSelection(HUND);
    EXPECT_EQ(points, (std::vector<std::int32_t>{3, -1}));
}

TEST_F(WordGridGameTest, NoGridBonusWhenItStartsAtZero)
{
    Start(1, 0, 0);
    app.Step();
    app.Step();
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2, 3}));
}

// Through the real input path: a drag over HUND from its last letter scores; a drag released while the
// game is paused is dropped when play resumes instead of being checked or carried into the next drag.
TEST_F(WordGridGameTest, PointerDragsFindWordsAndPauseHoldsTheSelection)
{
    Start(1);
    Steps(2);
    app.RunFor(1.0);
    Engine::InputSimulator finger(0);
    finger.Drag(app, WorldCentre({3, 1}), WorldCentre({0, 1}), 6);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(game->CellAt({1, 1})->isLocked);

    finger.Press(WorldCentre({4, 2}));
    Steps(1);
    finger.Move(WorldCentre({4, 4}));
    Steps(1);
    EXPECT_EQ(game->SelectedCells().size(), 3u);
    controller->PauseGame();
    finger.Release(WorldCentre({4, 4}));
    Steps(2);
    EXPECT_EQ(game->SelectedCells().size(), 3u) << "a paused game keeps the selection highlighted";
    EXPECT_TRUE(game->CellAt({4, 3})->selected);
    controller->ResumeGame();
    Steps(1);
    EXPECT_TRUE(game->SelectedCells().empty());
    EXPECT_FALSE(game->CellAt({4, 3})->selected);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1}));

    finger.Drag(app, WorldCentre({4, 2}), WorldCentre({4, 4}), 6);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2}));
}

// The shield slides in with a new grid, giving off its particles, and out with a completed one.
TEST_F(WordGridGameTest, ShieldComesWithEachGridAndLeavesWithIt)
{
    Start(1);
    ShieldController* shield = game->GraphicTheme()->Shield();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->transform().anchoredPosition().y, shield->_hidePosY);
    app.RunFor(0.3);
    EXPECT_TRUE(shield->particleEmitter->IsEmitting());
    app.RunFor(0.5);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_showPosY);
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    app.RunFor(0.45);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_hidePosY);
    app.RunFor(1.0);
    EXPECT_EQ(game->GridsStarted(), 2);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_showPosY);
}

// A shield component removed from its object while it slides must not be reached by the slide's start
// (the sanitizer build sees the use after free; any build sees the particles it would start).
TEST_F(WordGridGameTest, ARemovedShieldStartsNoParticles)
{
    Start(1);
    ShieldController* shield = game->GraphicTheme()->Shield();
    ASSERT_NE(shield, nullptr);
    Engine::Ref<Brambly::Systems::Particles::CustomParticleEmitterController> emitter = shield->particleEmitter;
    app.RunFor(1.5);
    ASSERT_TRUE(emitter);
    ASSERT_FALSE(emitter->IsEmitting());
    shield->Hide(0.2f);
    Engine::Object::DestroyImmediate(shield);
    app.RunFor(0.3);
    EXPECT_FALSE(emitter->IsEmitting());
}

// The game's events hold the controller as a registration, not as a captured pointer: once the controller
// is gone, points the game still hands out reach nobody.
TEST_F(WordGridGameTest, AGoneControllerHearsNothingFromItsGame)
{
    Start(1);
    ASSERT_FALSE(game->pointsEarned.empty());
    Engine::Object::DestroyImmediate(controller);
    EXPECT_TRUE(game->pointsEarned.empty());
    EXPECT_TRUE(game->initialized.empty());
    game->AddPointsAsOverlay(2, {});
    EXPECT_TRUE(points.empty());
}

TEST_F(WordGridGameTest, DifficultyTwoPlaysOnTheLargeLayoutAndMissingDataShowsNoGrid)
{
    Start(2);
    WordGridGraphicTheme* theme = game->GraphicTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->GridRT(), theme->_gridRT6x6.Get());
    EXPECT_FALSE(theme->_gridHolder_5x5->gameObject().activeSelf());
    app.Step();
    EXPECT_TRUE(log.Contains("No WordGrids to play !!!"));
    EXPECT_TRUE(log.Contains("Kann WordGrid nicht aufbauen, kein Theme vorhanden! Nutze Fallback!"));
    EXPECT_EQ(game->GridsStarted(), 0);
}

}
}
