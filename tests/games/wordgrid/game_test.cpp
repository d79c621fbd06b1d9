#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/GameSceneFixture.h"
#include "games/shared/ThemeScenery.h"
#include "games/wordgrid/Board.h"
#include "games/wordgrid/FoundWordBands.h"
#include "games/wordgrid/GridCelebration.h"
#include "games/wordgrid/ShieldController.h"
#include "games/wordgrid/ShieldWordList.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridDesigns.h"
#include "games/wordgrid/WordGridGame.h"
#include "games/wordgrid/WordGridGameController.h"
#include "games/wordgrid/WordGridGraphicTheme.h"
#include "games/wordgrid/WordGridScene.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

// HUND in row 1, EIS down the last column, OMA in row 0; difficulties 1 and 3 play it on 5 x 5.
constexpr const char* LEVELS = R"({"levels": [{"theme": "DESIGN", "configurations": [
  {"difficulty": 1, "columns": 5, "rows": 5, "grids": [{"wordsToFind": ["Hund", "Eis", "Oma"], "gridVariations": [
    {"signs": ["O M A X Y", "H U N D Q", "Z R W P E", "K L V B I", "T J C G S"]}]}]},
  {"difficulty": 3, "columns": 5, "rows": 5, "grids": [{"wordsToFind": ["Hund", "Eis", "Oma"], "gridVariations": [
    {"signs": ["O M A X Y", "H U N D Q", "Z R W P E", "K L V B I", "T J C G S"]}]}]}]}]})";

const std::vector<Location> HUND{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
const std::vector<Location> EIS{{4, 2}, {4, 3}, {4, 4}};
const std::vector<Location> OMA_BACKWARDS{{2, 0}, {1, 0}, {0, 0}};
const std::vector<Location> MISS{{0, 2}, {1, 2}};

class WordGridGameTest : public QuilletTest::GameSceneFixture<WordGridGameController> {
protected:
    WordGridGameTest() : GameSceneFixture(Entry()) {}

    void Start(int difficulty, int gridStart = 3, int gridIncrease = 1, const std::string& design = "WordGrid_Test") {
        LoadScene();
        game = Engine::Object::FindObjectOfType<WordGridGame>();
        ASSERT_TRUE(controller && game);
        std::string levels = LEVELS;
        levels.replace(levels.find("DESIGN"), 6, design);
        game->_gameConfig = levels;
        game->_pointsPerGridStartValue = gridStart;
        game->_pointsPerGridIncreaseValue = gridIncrease;
        Play(Record(difficulty, design));
    }

    Engine::Vec2 WorldCentre(Location l) const {
        const Engine::Vec3 p = game->CellAt(l)->transform().position();
        return {p.x, p.y};
    }

    WordGridGame* game = nullptr;
};

TEST_F(WordGridGameTest, BuildsTheBoardOverTwoFrames) {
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

TEST_F(WordGridGameTest, StreaksRaiseThePointsAndAMissResetsBoth) {
    Start(1);
    app.Step();
    app.Step();
    game->CheckSelection(HUND);
    game->CheckSelection(MISS);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, -1, 1, 3, 2})) << "the grid bonus comes before the word's points";
    EXPECT_TRUE(game->CellAt({0, 0})->isLocked);

    // The completed grid is celebrated, slides away, and the same (only) puzzle comes back with the raises kept.
    app.RunFor(2.5);
    EXPECT_EQ(game->GridsStarted(), 2);
    EXPECT_FALSE(game->CellAt({0, 0})->isLocked);
    points.clear();
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_EQ(points, (std::vector<std::int32_t>{3, 4, 4, 5}));
}

TEST_F(WordGridGameTest, PointsPerWordStartAtTheDifficultyAndOneCellCountsNothing) {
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

TEST_F(WordGridGameTest, NoGridBonusWhenItStartsAtZero) {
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
TEST_F(WordGridGameTest, PointerDragsFindWordsAndPauseHoldsTheSelection) {
    Start(1);
    Steps(2);
    app.RunFor(1.0);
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
TEST_F(WordGridGameTest, ShieldComesWithEachGridAndLeavesWithIt) {
    Start(1);
    ShieldController* shield = game->GraphicTheme()->Shield();
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->audioBubbles);
    EXPECT_EQ(shield->audioBubbles->volume, audio.FindItem("bubbles")->volume) << "the bubbles at their item's volume";
    EXPECT_EQ(shield->transform().anchoredPosition().y, shield->_hidePosY);
    app.RunFor(0.3);
    EXPECT_TRUE(shield->particleEmitter->IsEmitting());
    app.RunFor(0.5);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_showPosY);
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    app.RunFor(0.5);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_showPosY)
        << "the shield stays while the grid is celebrated";
    app.RunFor(1.05);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_hidePosY);
    app.RunFor(1.0);
    EXPECT_EQ(game->GridsStarted(), 2);
    EXPECT_FLOAT_EQ(shield->transform().anchoredPosition().y, shield->_showPosY);
}

// A shield component removed from its object while it slides must not be reached by the slide's start
// (the sanitizer build sees the use after free; any build sees the particles it would start).
TEST_F(WordGridGameTest, ARemovedShieldStartsNoParticles) {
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
TEST_F(WordGridGameTest, AGoneControllerHearsNothingFromItsGame) {
    Start(1);
    ASSERT_FALSE(game->pointsEarned.empty());
    Engine::Object::DestroyImmediate(controller);
    EXPECT_TRUE(game->pointsEarned.empty());
    EXPECT_TRUE(game->initialized.empty());
    game->AddPointsAsOverlay(2, {});
    EXPECT_TRUE(points.empty());
}

TEST_F(WordGridGameTest, DifficultyTwoPlaysOnTheLargeLayoutAndMissingDataShowsNoGrid) {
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

// A find is seen and heard: a band through its cells in a colour of its own, its word spoken; a tap on a
// word of the list speaks it again.
TEST_F(WordGridGameTest, FoundWordsGetTheirOwnBandsAndAreSpoken) {
    Start(1);
    Steps(2);
    FoundWordBands* bands = game->GraphicTheme()->Bands();
    ASSERT_NE(bands, nullptr);
    game->CheckSelection(HUND);
    EXPECT_EQ(bands->Pieces(), 1);
    EXPECT_EQ(audio.CountPlaying("Speech"), 1) << "the found word's clip";
    game->CheckSelection(OMA_BACKWARDS);
    ASSERT_EQ(bands->Pieces(), 2);
    const Engine::Color first = bands->transform().GetChild(0).gameObject().GetComponent<Engine::Image>()->color();
    const Engine::Color second = bands->transform().GetChild(1).gameObject().GetComponent<Engine::Image>()->color();
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.CountPlaying("Speech"), 1) << "one word at a time";
    EXPECT_NE(game->CellAt({1, 1})->CurrentColor(), game->CellAt({1, 1})->selectedColor) << "a find is no drag";

    audio.StopCategory("Speech");
    app.RunFor(1.0);
    const std::optional<Engine::Vec3> row = game->GraphicTheme()->wordList->RowPosition("Eis");
    ASSERT_TRUE(row);
    finger.Click(app, {row->x, row->y});
    EXPECT_EQ(audio.CountPlaying("Speech"), 1) << "a tap on a listed word speaks it";
    EXPECT_EQ(points.size(), 2u) << "a tap on the list is no move in the grid";
}

// Early readers read the list as the grid writes it, with pictures; later grades read it as written.
TEST_F(WordGridGameTest, TheListIsInCapitalsWithPicturesForTheFirstTwoGrades) {
    const struct {
        std::string design;
        std::vector<std::string> texts;
        bool pictures;
    } cases[] = {
        {"WordGrid_Underwater", {"HUND", "EIS", "OMA"}, true},
        {"WordGrid_Jungle", {"HUND", "EIS", "OMA"}, true},
        {"WordGrid_Fantasy", {"Hund", "Eis", "Oma"}, false},
    };
    for (const auto& c : cases) {
        Start(1, 3, 1, c.design);
        Steps(2);
        ShieldWordList* list = game->GraphicTheme()->wordList.Get();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Texts(), c.texts) << c.design;
        int pictures = 0;
        for (int i = 0; i < list->transform().childCount(); ++i)
            for (int j = 0; j < list->transform().GetChild(i).childCount(); ++j)
                pictures += list->transform().GetChild(i).GetChild(j).gameObject().name() == "Picture";
        EXPECT_EQ(pictures, c.pictures ? 3 : 0) << c.design;
        const auto* scenery = controller->GetComponent<Shared::ThemeScenery>();
        ASSERT_NE(scenery, nullptr);
        EXPECT_TRUE(scenery->Music() && scenery->Music()->isPlaying()) << c.design << " plays its music";
    }
}

// A completed grid: "Geschafft!" in front of the board (the celebration is drawn after it) and of its
// confetti, its bonus clear of the letters; then the next grid.
TEST_F(WordGridGameTest, ACompletedGridIsCelebratedInFrontOfTheBoard) {
    Start(1);
    Steps(2);
    GridCelebration* celebration = game->GraphicTheme()->celebration.Get();
    ASSERT_NE(celebration, nullptr);
    EXPECT_FALSE(celebration->label->gameObject().activeSelf());
    game->CheckSelection(HUND);
    game->CheckSelection(EIS);
    game->CheckSelection(OMA_BACKWARDS);
    EXPECT_TRUE(celebration->IsPlaying());
    EXPECT_TRUE(celebration->label->gameObject().activeInHierarchy());
    EXPECT_EQ(celebration->label->gameObject().GetComponentInChildren<Engine::Text>()->text(), "Geschafft!");
    EXPECT_TRUE(celebration->burst->IsEmitting());
    EXPECT_FALSE(game->AcceptsSelection()) << "a celebrated grid takes no drags";
    EXPECT_GT(celebration->transform().GetSiblingIndex(),
              game->GridRT()->transform().parent()->parent()->GetSiblingIndex());
    EXPECT_GT(celebration->transform().GetSiblingIndex(),
              game->GraphicTheme()->Shield()->transform().GetSiblingIndex());
    const Engine::Vec3 bonus = positions[2];
    const std::array<Engine::Vec3, 4> grid = game->GridRT()->GetWorldCorners();
    const std::array<Engine::Vec3, 4> list = game->GraphicTheme()->Shield()->transform().GetWorldCorners();
    EXPECT_TRUE(bonus.x > grid[2].x && bonus.x < list[0].x && bonus.y > grid[0].y && bonus.y < grid[2].y)
        << "the grid bonus rises beside the letters, between the board and the word list";
    const Engine::RectTransform* confetti = celebration->burst->particlesHolder.Get();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->parent(), celebration->label->parent());
    EXPECT_LT(confetti->GetSiblingIndex(), celebration->label->GetSiblingIndex()) << "confetti behind \"Geschafft!\"";
    app.RunFor(1.2);
    EXPECT_FALSE(celebration->IsPlaying());
    app.RunFor(1.0);
    EXPECT_EQ(game->GridsStarted(), 2);
}

// Every points floater starts inside the screen, with room above it to rise, at 16:9, 4:3 and 19.5:9.
TEST_F(WordGridGameTest, EveryPointsFloaterLandsInsideTheScreen) {
    // The floater's rise and its own half height, in canvas units.
    constexpr float ROOM_ABOVE = 220.0f;
    constexpr float MARGIN = 60.0f;
    for (Engine::Vec2 screen :
         {Engine::Vec2{1920.0f, 1080.0f}, Engine::Vec2{1920.0f, 1440.0f}, Engine::Vec2{2340.0f, 1080.0f}}) {
        app.SetRootSize(screen);
        positions.clear();
        Start(1);
        app.RunFor(1.0);
        game->CheckSelection(MISS);
        game->CheckSelection(HUND);
        game->CheckSelection(EIS);
        game->CheckSelection(OMA_BACKWARDS);
        ASSERT_EQ(positions.size(), 5u);
        for (Engine::Vec3 p : positions) {
            EXPECT_GE(p.x, MARGIN) << screen.x << "x" << screen.y;
            EXPECT_LE(p.x, screen.x - MARGIN) << screen.x << "x" << screen.y;
            EXPECT_GE(p.y, MARGIN) << screen.x << "x" << screen.y;
            EXPECT_LE(p.y, screen.y - ROOM_ABOVE) << screen.x << "x" << screen.y;
        }
    }
}

// Success is never shown in red or coral (red means "wrong"), and a find never looks like a drag.
TEST(WordGridDesigns, FoundColoursAreFriendlyAndDifferFromTheDrag) {
    const auto reddish = [](Engine::Color c) {
        const float high = std::max({c.r, c.g, c.b});
        const float low = std::min({c.r, c.g, c.b});
        if (high - low < 0.25f || high != c.r) return false;
        // Hue from 15 degrees on the pink side of red to 25 on the orange side: red, scarlet, coral.
        const float hue = 60.0f * (c.g - c.b) / (high - low);
        return hue > -15.0f && hue < 25.0f;
    };
    for (const char* id : {"WordGrid_Underwater", "WordGrid_Jungle", "WordGrid_Fantasy", "WordGrid_Space"}) {
        const DesignStyle style = StyleFor(id);
        ASSERT_GE(style.foundColours.size(), 3u) << id;
        for (Engine::Color c : style.foundColours) {
            EXPECT_FALSE(reddish(c)) << id << " " << c.r << "," << c.g << "," << c.b;
            EXPECT_NE(c, style.selected) << id;
        }
    }
}

}
}
