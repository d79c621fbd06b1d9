/*
 * Plays the syllable bridge game with fixed JSON content and simulated drags, and checks the
 * points, the count of tasks and where the tiles end up. Start loads the scene, puts in the
 * content and a seeded generator and begins a run; WaitForTask steps until the tiles can be taken,
 * and Tile and TargetPoint then give the two ends of a drag. A wrong drop leaves a task with three
 * tiles open but ends one with two, so expected scores depend on the difficulty chosen. The last
 * test runs WordCycle alone, without a scene.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/RandomGenerator.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "games/GameSceneFixture.h"
#include "games/shared/DropTarget.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "games/syllablebridge/SyllableBridgeDragObject.h"
#include "games/syllablebridge/SyllableBridgeScene.h"
#include "games/syllablebridge/SyllableClaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace Quillet::Games::SyllableBridge {
namespace {

using Engine::Vec2;

// Difficulty 1: three tiles; 2: two tiles; 3: a single word; 4: two broken words beside a good one.
constexpr const char* CONTENT = R"([{"gameID": "Other", "dataSets": []}, {"gameID": "SyllableBridge_Test", "dataSets": [
  {"id": 1, "itemCount": 3, "contents": [
    {"word": "Apfel", "syllables": 2, "parts": ["Ap", "fel"], "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [1, 3]},
    {"word": "Hund", "syllables": 1, "parts": ["Hund"], "imageFilename": "Hund", "audioFilename": "Hund", "otherSyllables": [2, 3]},
    {"word": "Banane", "syllables": 3, "parts": ["Ba", "na", "ne"], "imageFilename": "Banane", "audioFilename": "Banane", "otherSyllables": [2, 1]}]},
  {"id": 2, "itemCount": 2, "contents": [
    {"word": "Apfel", "syllables": 2, "parts": ["Ap", "fel"], "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [1]},
    {"word": "Hund", "syllables": 1, "parts": ["Hund"], "imageFilename": "Hund", "audioFilename": "Hund", "otherSyllables": [2]}]},
  {"id": 3, "itemCount": 2, "contents": [
    {"word": "Apfel", "syllables": 2, "parts": ["Ap", "fel"], "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [1]}]},
  {"id": 4, "itemCount": 3, "contents": [
    {"word": "Riese", "syllables": 7, "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [1]},
    {"word": "Zwerg", "syllables": 1, "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [2, 3, 4]},
    {"word": "Hund", "syllables": 1, "parts": ["Hund"], "imageFilename": "Hund", "audioFilename": "Hund", "otherSyllables": [2, 9]},
    {"word": "Apfel", "syllables": 2, "parts": ["Ap", "fel"], "imageFilename": "Apfel", "audioFilename": "Apfel", "otherSyllables": [1, 3]}]}]}])";

// Drops z, because the simulated finger and the distance checks work in two dimensions.
Vec2 Flat(Engine::Vec3 v) { return {v.x, v.y}; }

class SyllableBridgeGameTest : public QuilletTest::GameSceneFixture<SyllableBridgeController> {
protected:
    SyllableBridgeGameTest() : GameSceneFixture(Entry()) {}

    // The content and the generator are replaced after the scene has loaded and before Play, so
    // the run's first task already uses them. The default seed gives the tests the same words and
    // tile order each time.
    void Start(int difficulty, std::uint64_t seed = 7) {
        game = LoadScene();
        ASSERT_NE(game, nullptr);
        game->_content = CONTENT;
        game->rng = Engine::RandomGenerator(seed);
        Play(Record(difficulty, "SyllableBridge_Test"));
    }

    // Until the task's tiles have all popped up (or a few seconds went by).
    bool WaitForTask() {
        for (int i = 0; i < 200; ++i) {
            // A tile counts as up when its physics runs and it has grown to almost full size;
            // 0.999 leaves room for rounding. TaskOpen is asked as well, so that tiles of a task
            // just answered do not end the wait.
            const auto tiles = game->CurrentDragObjects();
            const bool up = !tiles.empty() && std::ranges::all_of(tiles, [](const SyllableBridgeDragObject* t) {
                return t->PhysicsRunning() && t->transform().localScale().x > 0.999f;
            });
            if (game->TaskOpen() && up) return true;
            app.Step();
        }
        return false;
    }

    // The double comparison picks equal counts for true and unequal ones for false. For "Apfel"
    // with tiles 1, 2 and 3, Tile(true) is the 2 and Tile(false) whichever of 1 and 3 is listed
    // first. It reads the current word, so it needs a task to be present.
    SyllableBridgeDragObject* Tile(bool right) const {
        for (SyllableBridgeDragObject* tile : game->CurrentDragObjects())
            if ((tile->SyllableCount() == game->CurrentContent()->syllables) == right) return tile;
        return nullptr;
    }

    // A little off the target's centre, so the tests do not depend on a perfect hit.
    Vec2 TargetPoint() const { return Flat(game->Target()->transform().position()) + Vec2{30.0f, -20.0f}; }

    // Takes the tile beside its centre. `to` is where the finger lets go, so the tile's own centre
    // ends up offset from it by the same grip.
    void DragTo(SyllableBridgeDragObject& tile, Vec2 to) {
        finger.Drag(app, Flat(tile.transform().position()) + Vec2{20.0f, 10.0f}, to, 12);
    }

    // The net score: -1 and 1 give 0.
    int Score() const { return std::accumulate(points.begin(), points.end(), 0); }

    SyllableBridgeController* game = nullptr;
};

TEST_F(SyllableBridgeGameTest, ATaskShowsThePicturedWordAndOneTilePerCount) {
    Start(1);
    ASSERT_TRUE(WaitForTask());
    const SyllableBridgeContent* word = game->CurrentContent();
    ASSERT_NE(word, nullptr);
    std::vector<int> counts;
    for (const SyllableBridgeDragObject* tile : game->CurrentDragObjects()) counts.push_back(tile->SyllableCount());
    // The expected tiles are the other counts plus the word's own: "Banane" has 2 and 1 beside its
    // 3. Both lists are sorted because the order of the tiles on screen is not part of the check.
    std::vector<int> expected = word->otherSyllables;
    expected.push_back(word->syllables);
    std::ranges::sort(counts);
    std::ranges::sort(expected);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(game->Target()->Value, std::to_string(word->syllables));
    // Checked first, since two missing pictures would compare equal below.
    ASSERT_NE(game->Target()->Image(), nullptr);
    EXPECT_EQ(game->Target()->Image(),
              Engine::Assets::Main().LoadSprite(std::string(IMAGE_FOLDER) + word->imageFilename));
}

TEST_F(SyllableBridgeGameTest, ADropOutsideReturnsTheTileAndAWrongOneCostsAPointUntilTheRightOneComes) {
    Start(1);
    ASSERT_TRUE(WaitForTask());
    SyllableBridgeDragObject* wrong = Tile(false);
    ASSERT_NE(wrong, nullptr);
    const Engine::Vec3 start = wrong->StartPos();

    // Keeps the tile's x and ends 400 units off the target in y, clear of it. Such a drop must
    // neither score nor end the task, and ten steps give the tile time to get home.
    DragTo(*wrong, {Flat(wrong->transform().position()).x, TargetPoint().y - 400.0f});
    Steps(10);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(game->TaskOpen());
    EXPECT_NEAR(wrong->transform().localPosition().x, start.x, 0.5f);
    EXPECT_NEAR(wrong->transform().localPosition().y, start.y, 0.5f);

    DragTo(*wrong, TargetPoint());
    Steps(12);
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1}));
    EXPECT_TRUE(game->TaskOpen()) << "with three tiles the child tries again";
    EXPECT_FALSE(wrong->SnappedInSocket());
    EXPECT_NEAR(wrong->transform().localPosition().x, start.x, 0.5f);

    SyllableBridgeDragObject* right = Tile(true);
    DragTo(*right, TargetPoint());
    // Read straight after the drag, without further steps: the point and the end of the task come
    // with the drop itself.
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1, 1}));
    EXPECT_FALSE(game->TaskOpen());
    EXPECT_TRUE(right->SnappedInSocket());
    EXPECT_EQ(game->TasksEnded(), 1);
    ASSERT_TRUE(WaitForTask());
    EXPECT_EQ(game->TasksStarted(), 2);
}

// A tile taken again while it glides home after a drop beside the target, or while it is thrown back after a
// wrong drop, follows the finger and is judged where it is dropped.
TEST_F(SyllableBridgeGameTest, ATileTakenAgainOnItsWayBackFollowsTheFinger) {
    for (const bool wrongFirst : {false, true}) {
        SCOPED_TRACE(wrongFirst ? "thrown back" : "gliding home");
        Start(1);
        ASSERT_TRUE(WaitForTask());
        // The first pass uses the right tile, dropped beside the target and then caught again, so
        // it scores 1 in the end. The second uses a wrong tile dropped on the target twice, which
        // costs a point each time.
        SyllableBridgeDragObject* tile = Tile(!wrongFirst);
        ASSERT_NE(tile, nullptr);
        const Vec2 away{Flat(tile->transform().position()).x, TargetPoint().y - 400.0f};
        DragTo(*tile, wrongFirst ? TargetPoint() : away);
        // Only two steps, so the tile is caught before it gets home; the distance check below
        // makes sure of that.
        Steps(2);
        const Vec2 grip{20.0f, 10.0f};
        const Vec2 from = Flat(tile->transform().position()) + grip;
        ASSERT_GT(Vec2::Distance(Flat(tile->transform().localPosition()), Flat(tile->StartPos())), 20.0f)
            << "still on its way";
        // The drag is done by hand instead of through DragTo so that the tile can be checked after
        // every single move.
        finger.Press(from);
        app.Step();
        for (int i = 1; i <= 12; ++i) {
            // The last move has i = 12 and so a fraction of 1, which puts the finger exactly on
            // the point where it lets go.
            const Vec2 at = Vec2::Lerp(from, TargetPoint(), static_cast<float>(i) / 12.0f);
            finger.Move(at);
            app.Step();
            // The tile must keep the offset at which it was gripped, or it would jump under the
            // finger or trail behind it as its old movement went on.
            EXPECT_LT(Vec2::Distance(Flat(tile->transform().position()) + grip, at), 1.0f) << "move " << i;
        }
        finger.Release(TargetPoint());
        app.Step();
        const std::vector<std::int32_t> judged = wrongFirst ? std::vector<std::int32_t>{-1, -1} : std::vector<std::int32_t>{1};
        EXPECT_EQ(points, judged);
        // Gives the snap into the socket or the way home time to finish before the tile's place is
        // checked.
        Steps(20);
        EXPECT_EQ(tile->SnappedInSocket(), !wrongFirst);
        if (wrongFirst) {
            EXPECT_LT(Vec2::Distance(Flat(tile->transform().localPosition()), Flat(tile->StartPos())), 0.5f);
        }
        points.clear();
    }
}

// A drag the pause menu or the end of the task cuts off still sets the tile down: out of the drag layer,
// at its own size.
TEST_F(SyllableBridgeGameTest, ADragCutOffByPauseOrTheTasksEndSetsTheTileDown) {
    for (const bool byTaskEnd : {false, true}) {
        SCOPED_TRACE(byTaskEnd ? "task ended" : "paused");
        Start(1);
        ASSERT_TRUE(WaitForTask());
        SyllableBridgeDragObject* held = Tile(false);
        ASSERT_NE(held, nullptr);
        // The parent is noted before the press, because a held tile moves to another one and has
        // to return to this one.
        const Engine::RectTransform* layer = held->transform().parent();
        const Vec2 from = Flat(held->transform().position()) + Vec2{20.0f, 10.0f};
        finger.Press(from);
        Steps(4);
        finger.Move(from + Vec2{60.0f, 40.0f});
        app.Step();
        ASSERT_NE(held->transform().parent(), layer) << "held in the drag layer";
        if (byTaskEnd) {
            // A second finger answers the task while the first still holds the wrong tile, so the
            // task ends in the middle of that drag.
            Engine::InputSimulator other{1};
            SyllableBridgeDragObject* right = Tile(true);
            other.Drag(app, Flat(right->transform().position()), TargetPoint(), 8);
            ASSERT_FALSE(game->TaskOpen());
        } else {
            game->PauseGame();
        }
        // The finger lets go only after the drag was cut off, and this late release must not leave
        // the tile in the drag layer or at another size.
        finger.Release(from + Vec2{60.0f, 40.0f});
        app.Step();
        EXPECT_EQ(held->transform().parent(), layer);
        EXPECT_FLOAT_EQ(held->transform().localScale().x, 1.0f);
        // Lifts the pause so that the next pass does not begin with a paused game.
        if (!byTaskEnd) game->ResumeGame();
    }
}

TEST_F(SyllableBridgeGameTest, WithTwoTilesAWrongDropEndsTheTaskRed) {
    Start(2);
    ASSERT_TRUE(WaitForTask());
    SyllableBridgeDragObject* wrong = Tile(false);
    // The image is fetched before the drop, while the tile is still one of the open task's.
    Engine::Image* card = wrong->_image.Get();
    DragTo(*wrong, TargetPoint());
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1}));
    EXPECT_FALSE(game->TaskOpen());
    EXPECT_TRUE(wrong->SnappedInSocket());
    // Long enough for the card to turn red, yet before the next task takes the place of this one.
    Steps(7);
    EXPECT_GT(card->color().r, 0.9f);
    EXPECT_LT(card->color().g, 0.1f);
    ASSERT_TRUE(WaitForTask());
    EXPECT_EQ(game->TasksStarted(), 2);
}

TEST_F(SyllableBridgeGameTest, AfterATaskEndsTheOtherTilesTakeNoDrops) {
    Start(1);
    ASSERT_TRUE(WaitForTask());
    // Both tiles are looked up while the task is open, because Tile goes by the current word and
    // tiles, which change once the task has ended.
    SyllableBridgeDragObject* right = Tile(true);
    SyllableBridgeDragObject* wrong = Tile(false);
    DragTo(*right, TargetPoint());
    ASSERT_EQ(points, (std::vector<std::int32_t>{1}));
    DragTo(*wrong, TargetPoint());
    Steps(5);
    EXPECT_EQ(points, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(game->TasksEnded(), 1);
    ASSERT_TRUE(WaitForTask());
    // No drag happens in these steps. If the late drop had set off an answer round of its own,
    // that round would start a third task in this time.
    Steps(60);
    EXPECT_EQ(game->TasksStarted(), 2) << "one answer round, not a second overlapping one";
}

TEST_F(SyllableBridgeGameTest, TheWordsSyllablesAreClappedAfterTheAnswer) {
    Start(1);
    ASSERT_TRUE(WaitForTask());
    // Read before the drop, since the current word changes with the next task.
    const std::size_t syllables = game->CurrentContent()->parts.size();
    const auto* claps = Engine::Object::FindObjectOfType<SyllableClaps>();
    ASSERT_NE(claps, nullptr);
    DragTo(*Tile(true), TargetPoint());
    // Turns the duration into steps of 0.05 s. The cast rounds down, and the two extra steps make
    // up for that, so the last clap has sounded but the next task has not begun.
    Steps(static_cast<int>(SyllableClaps::Duration(syllables) / 0.05f) + 2);
    EXPECT_EQ(claps->Claps(), static_cast<int>(syllables));
    EXPECT_EQ(game->TasksStarted(), 1) << "the next word waits for the last clap";
}

TEST_F(SyllableBridgeGameTest, ASingleWordIsAskedAgainInsteadOfHanging) {
    // The set holds only "Apfel". A cycle that avoids repeats has nothing else to offer, so it
    // must give the same word again.
    Start(3);
    for (int task = 1; task <= 3; ++task) {
        ASSERT_TRUE(WaitForTask()) << task;
        EXPECT_EQ(game->CurrentContent()->word, "Apfel");
        DragTo(*Tile(true), TargetPoint());
    }
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 1, 1}));
}

TEST_F(SyllableBridgeGameTest, WordsTheDesignCannotShowAreLeftOut) {
    // The set shows three tiles, so a word needs exactly two other counts. "Riese" brings one,
    // "Zwerg" three, and "Hund" has two but one of them is 9. That leaves "Apfel" for all six
    // rounds.
    Start(4);
    for (int task = 0; task < 6; ++task) {
        ASSERT_TRUE(WaitForTask()) << task;
        EXPECT_EQ(game->CurrentContent()->word, "Apfel");
        EXPECT_EQ(game->CurrentDragObjects().size(), 3u);
        DragTo(*Tile(true), TargetPoint());
    }
    EXPECT_TRUE(log.Contains("\"Riese\" needs tiles this design cannot show"));
    EXPECT_TRUE(log.Contains("\"Zwerg\" needs tiles this design cannot show"));
    EXPECT_TRUE(log.Contains("\"Hund\" needs tiles this design cannot show"));
}

TEST_F(SyllableBridgeGameTest, APausedGameTakesNoDrags) {
    Start(1);
    ASSERT_TRUE(WaitForTask());
    SyllableBridgeDragObject* right = Tile(true);
    const Engine::Vec3 start = right->transform().localPosition();
    game->PauseGame();
    DragTo(*right, TargetPoint());
    EXPECT_TRUE(points.empty());
    // Compared without a margin, since a paused tile must not move at all while DragTo steps the
    // application.
    EXPECT_EQ(right->transform().localPosition().x, start.x);
    game->ResumeGame();
    // The same drag now scores, which shows that the pause was what stopped it and not the way the
    // tile was taken.
    DragTo(*right, TargetPoint());
    EXPECT_EQ(points, (std::vector<std::int32_t>{1}));
}

// Random drops, taps and pauses, seeded; the game must settle with the score and rounds it reported and
// with no tile left over from an earlier round.
TEST_F(SyllableBridgeGameTest, ARandomSequenceOfMovesSettlesInAConsistentState) {
    Start(1, 2024);
    // A generator of its own for the moves, so that they do not shift the numbers the game draws
    // for words and tiles.
    Engine::RandomGenerator moves(99);
    int expectedScore = 0;
    int expectedEnded = 0;
    for (int step = 0; step < 40; ++step) {
        // Each move starts with an open task and its tiles up, which is why Tile and the direct
        // indexing below can count on three tiles.
        ASSERT_TRUE(WaitForTask()) << step;
        // Range leaves out its upper end: 0 to 4 here, with 4 going to the pause branch, and 0 to
        // 2 when picking one of three tiles.
        const int move = moves.Range(0, 5);
        if (move == 0) {
            DragTo(*Tile(true), TargetPoint());
            ++expectedScore;
            ++expectedEnded;
        } else if (move == 1) {
            // With three tiles a wrong drop costs a point but leaves the task open, so only the
            // score changes.
            DragTo(*Tile(false), TargetPoint());
            --expectedScore;
        } else if (move == 2) {
            SyllableBridgeDragObject* tile = game->CurrentDragObjects()[static_cast<std::size_t>(moves.Range(0, 3))];
            // Far from the target, so no point changes hands even when the tile picked is the
            // right one.
            DragTo(*tile, TargetPoint() + Vec2{700.0f, -250.0f});
        } else if (move == 3) {
            SyllableBridgeDragObject* tile = game->CurrentDragObjects()[static_cast<std::size_t>(moves.Range(0, 3))];
            // A tap without movement must not count as a drop.
            finger.Click(app, Flat(tile->transform().position()));
        } else {
            game->PauseGame();
            Steps(moves.Range(1, 6));
            game->ResumeGame();
        }
        // Zero to eleven steps, so the next move sometimes follows at once and sometimes after
        // things have come to rest.
        Steps(moves.Range(0, 12));
    }
    ASSERT_TRUE(WaitForTask());
    Steps(40);
    EXPECT_EQ(Score(), expectedScore);
    EXPECT_EQ(game->TasksEnded(), expectedEnded);
    // The first task plus one more for each that ended. A higher number would mean that rounds
    // overlapped.
    EXPECT_EQ(game->TasksStarted(), expectedEnded + 1);
    EXPECT_TRUE(game->TaskOpen());
    const std::vector<SyllableBridgeDragObject*> tiles = game->CurrentDragObjects();
    EXPECT_EQ(tiles.size(), 3u);
    // Searches all objects instead of the game's own list, so a tile of an earlier round that was
    // never removed would show up here.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<SyllableBridgeDragObject>().size(), tiles.size());
    for (const SyllableBridgeDragObject* tile : tiles) {
        EXPECT_FALSE(tile->SnappedInSocket());
        EXPECT_TRUE(tile->IsDraggable());
        EXPECT_TRUE(tile->PhysicsRunning());
        // A much wider margin than in the tests above, because physics is running on these tiles;
        // it still catches one left far from its place.
        EXPECT_LT(Vec2::Distance(Flat(tile->transform().localPosition()), Flat(tile->StartPos())), 120.0f);
    }
}

TEST(WordCycle, NeverAsksTheSameWordTwiceInARowAndAsksEveryWordEachCycle) {
    std::vector<SyllableBridgeContent> words(4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i].word = "Wort" + std::to_string(i);
    Engine::RandomGenerator rng(5);
    // Shuffles from the back: place n - 1 swaps with a random place from 0 to n - 1, then n
    // shrinks. For four words n runs 4, 3, 2. The generator is captured by reference and so must
    // outlive the cycle.
    WordCycle cycle(words, [&rng](std::vector<SyllableBridgeContent>& list) {
        for (std::size_t n = list.size(); n > 1; --n)
            std::swap(list[n - 1], list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(n)))]);
    });
    // Kept outside the rounds so that the last word of one cycle is also compared with the first
    // of the next, where a reshuffle could bring a repeat. It starts empty, which matches none of
    // the words.
    std::string previous;
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const SyllableBridgeContent* next = cycle.Next();
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next->word, previous);
            previous = next->word;
            seen.push_back(next->word);
        }
        // Sorting puts equal words side by side, so unique reaches the end only if all differ.
        // Four different words out of four mean that each was asked once.
        std::ranges::sort(seen);
        EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "round " << round;
    }
    // A cycle without words answers with null, so callers have to check for it.
    EXPECT_EQ(WordCycle().Next(), nullptr);
}

}
}
