#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "games/bookworm/BookWormGameController.h"
#include "games/bookworm/BookwormGame.h"
#include "games/bookworm/BookwormScene.h"
#include "games/bookworm/ChainSegment.h"
#include "games/GameSceneFixture.h"
#include "games/bookworm/FollowPathChain.h"
#include "games/shared/Letters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::Games::Bookworm {
namespace {

constexpr const char* LEVELS = R"({"levels": [{"theme": "Bookworm_Underwater", "configurations": [
  {"difficulty": 1, "worms": [{"wordsToFind": ["Hund", "eis", "Bär"]}]},
  {"difficulty": 2, "worms": [{"wordsToFind": ["Der", "Hund", "bellt"], "isSentence": true, "closingSign": "."},
                              {"wordsToFind": ["Hut", "Ohr"]}]}]},
  {"theme": "Bookworm_Space", "configurations": [
  {"difficulty": 1, "worms": [{"wordsToFind": ["Ein", "Komet", "hat", "einen", "Schweif"], "isSentence": true,
                               "closingSign": "."}]}]}]})";

using Span = std::pair<std::size_t, std::size_t>;

class BookwormGameTest : public QuilletTest::GameSceneFixture<BookWormGameController> {
protected:
    BookwormGameTest() : GameSceneFixture(Entry()) {}

    void Start(int difficulty, const std::string& design = "Bookworm_Underwater", bool start = true) {
        LoadScene();
        game = Engine::Object::FindObjectOfType<BookwormGame>();
        ASSERT_TRUE(controller && game);
        game->_gameConfig = LEVELS;
        Play(Record(difficulty, design), start);
        chain = game->PathChain();
        ASSERT_NE(chain, nullptr);
    }

    std::string Letters() const {
        std::string text;
        for (ChainSegment* tile : chain->Tiles()) text += tile->Letter();
        return text;
    }

    // Where the word reads on screen, left to right.
    std::optional<Span> SpanOf(const std::string& word) const {
        const std::size_t count = chain->Tiles().size();
        const std::string upper = Shared::ToUpper(word);
        const std::size_t length = Shared::SplitLetters(upper).size();
        for (std::size_t from = 0; from + length <= count; ++from)
            if (chain->ScreenText(from, from + length - 1) == upper) return Span{from, from + length - 1};
        return std::nullopt;
    }

    // A child waits for a word that crawls round a turn beyond the screen's side until it is back in sight.
    std::optional<Span> VisibleSpanOf(const std::string& word) {
        // 1200 steps of 0.05 s let the worm crawl for a minute of game time. The span is looked up
        // anew in each step, and seeing both end tiles is taken as seeing the word.
        for (int frame = 0; frame < 1200; ++frame) {
            const auto span = SpanOf(word);
            if (span && chain->TileVisible(span->first) && chain->TileVisible(span->second)) return span;
            app.Step();
        }
        return std::nullopt;
    }

    // The tiles of the placed word, once all are in sight.
    std::optional<Span> VisibleWordTiles(const std::string& word) {
        const std::string upper = Shared::ToUpper(word);
        for (int frame = 0; frame < 1200; ++frame) {
            for (const auto& [letters, span] : chain->WordSpans())
                if (letters == upper && chain->TileVisible(span.first) && chain->TileVisible(span.second)) return span;
            app.Step();
        }
        return std::nullopt;
    }

    // The tile's world point `offset` tile sizes off its centre.
    Engine::Vec2 Point(std::size_t index, Engine::Vec2 offset = {}) const {
        const ChainSegment* tile = chain->Tiles().at(index);
        const Engine::Rect r = tile->transform().rect();
        // The offset is applied in the tile's own space, so it turns with the tile when the worm
        // goes round a corner.
        const Engine::Vec3 p = tile->transform().TransformPoint({offset.x * r.width, offset.y * r.height, 0.0f});
        return {p.x, p.y};
    }

    // A finger pressed off the first tile's centre, dragged to the last tile as the worm crawls, released.
    void Drag(std::size_t from, std::size_t to, Engine::Vec2 offset = {0.2f, -0.15f}) {
        finger.Press(Point(from, offset));
        // Each change of the finger gets its own step, so that the input system sees press, moves
        // and release one after the other.
        app.Step();
        for (int f = 1; f <= 6; ++f) {
            // Both ends are read again for each move, because the tiles have crawled on since the
            // last step. The sixth move has a factor of 1 and lands on the last tile.
            finger.Move(Engine::Vec2::Lerp(Point(from, offset), Point(to, offset), static_cast<float>(f) / 6.0f));
            app.Step();
        }
        finger.Release(Point(to, offset));
        app.Step();
        // A child looks again once the worm has closed the gap a find leaves.
        app.RunFor(0.6);
    }

    BookwormGame* game = nullptr;
    FollowPathChain* chain = nullptr;
};

TEST_F(BookwormGameTest, InitialisesWithHiddenLettersAndStartsShowingTheTask) {
    // Stops between InitGame and StartGame to look at the state in which the round waits for its
    // start.
    Start(1, "Bookworm_Underwater", false);
    EXPECT_TRUE(pending);
    EXPECT_EQ(controller->currentTime, 100.0f);
    EXPECT_FALSE(chain->isMoving);
    ASSERT_FALSE(chain->Tiles().empty());
    EXPECT_FALSE(chain->Tiles().front()->textfield->gameObject().activeSelf()) << "letters hidden until the start";
    // Only the heading is there before the start, so the words to find are not given away early.
    EXPECT_EQ(chain->_taskTextfield->text(), "Finde die Wörter:\n\n");
    for (const char* word : {"HUND", "EIS", "BÄR"}) EXPECT_TRUE(SpanOf(word)) << word << " in " << Letters();

    controller->StartGame();
    EXPECT_TRUE(chain->isMoving);
    EXPECT_TRUE(chain->Tiles().front()->textfield->gameObject().activeSelf());
    EXPECT_NE(chain->_taskTextfield->text().find("Hund"), std::string::npos);
    const Engine::Vec2 before = chain->MemberPosition(0);
    app.RunFor(1.0);
    EXPECT_GT(Engine::Vec2::Distance(before, chain->MemberPosition(0)), 10.0f) << "the worm crawls";
}

TEST_F(BookwormGameTest, DraggingAWordEitherWayFindsItThroughTheFinger) {
    Start(1);
    app.Step();
    const std::size_t tilesBefore = chain->Tiles().size();
    const auto hund = SpanOf("Hund");
    ASSERT_TRUE(hund);
    Drag(hund->second, hund->first);  // from the last letter to the first
    EXPECT_EQ(points, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(chain->Tiles().size(), tilesBefore - 4);
    EXPECT_EQ(chain->_taskTextfield->text().find("Hund"), std::string::npos) << "a found word leaves the task";

    // Looked up only now: the four tiles of HUND are gone, and a span taken before could point at
    // other letters.
    const auto eis = SpanOf("eis");
    ASSERT_TRUE(eis);
    Drag(eis->first, eis->second);
    // The gain rises with each word found in a row, 1 for the first and 2 for the second.
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(chain->HasSelection());
}

// A drag that starts while the worm closes the gap a found word left: the worm holds still under the finger,
// so the tiles the child aimed at stay there, and a finger that went down in the gap takes the first tile it
// reaches.
TEST_F(BookwormGameTest, ADragStartedWhileTheGapClosesIsNotLost) {
    Start(1);
    app.Step();
    const auto spans = chain->WordSpans();
    ASSERT_EQ(spans.size(), 3u);
    const auto ahead = SpanOf(spans.front().first);
    const auto behind = SpanOf(spans.back().first);
    ASSERT_TRUE(ahead && behind);
    const std::size_t found = ahead->second - ahead->first + 1;
    // Dragged by hand and not with Drag, whose wait at the end would let the gap close before the
    // second drag begins.
    finger.Press(Point(ahead->first));
    app.Step();
    finger.Move(Point(ahead->second));
    app.Step();
    finger.Release(Point(ahead->second));
    app.Step();
    ASSERT_EQ(points, (std::vector<std::int32_t>{1}));

    // The child aims at the word as it lies now, while the tiles behind the gap start to catch up.
    const std::size_t from = behind->first - found;
    const std::size_t to = behind->second - found;
    // Read once and kept, unlike in Drag. The moves below hit the word only if the worm really
    // stops while the finger is down.
    const Engine::Vec2 press = Point(from);
    const Engine::Vec2 release = Point(to);
    finger.Press(press);
    app.Step();
    for (int f = 1; f <= 8; ++f) {
        finger.Move(Engine::Vec2::Lerp(press, release, static_cast<float>(f) / 8.0f));
        app.Step();
    }
    EXPECT_EQ(Point(to), release) << "the worm holds still under the finger";
    finger.Release(release);
    app.Step();
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2}));

    // A finger that goes down beside the worm (or in a gap) and slides onto it starts where it arrives.
    app.RunFor(0.6);
    const auto spansLeft = chain->WordSpans();
    ASSERT_EQ(spansLeft.size(), 1u);
    const auto last = SpanOf(spansLeft.front().first);
    ASSERT_TRUE(last);
    // Half a tile height reaches the tile's edge, so a point 1.05 heights off the centre lies
    // beside the worm and the press selects nothing.
    const Engine::Vec2 across = Point(last->first, {0.0f, 1.05f}) - Point(last->first);
    finger.Press(Point(last->first) + across);
    app.Step();
    EXPECT_FALSE(chain->HasSelection());
    // The selection starts with this move and not with the press, and the word still counts in
    // full.
    finger.Move(Point(last->first));
    app.Step();
    EXPECT_TRUE(chain->HasSelection());
    finger.Move(Point(last->second));
    app.Step();
    finger.Release(Point(last->second));
    app.Step();
    EXPECT_EQ(points, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(BookwormGameTest, PointsRiseClearOfTheTaskPlate) {
    Start(1);
    app.Step();
    ASSERT_TRUE(chain->pointsClearOf);
    const Engine::RectTransform& plate = *chain->pointsClearOf;
    const Engine::Vec3 onPlate = plate.TransformPoint({0.0f, 0.0f, 0.0f});
    for (int gain : {1, -1}) {
        // Measured in the plate's own space to compare with its rect. Half the floater's height is
        // 55, so its centre has to be at least 155 below the plate's lower edge for a gain and 55
        // for a loss.
        const Engine::Vec3 placed = plate.InverseTransformPoint(chain->PointsPlace(onPlate, gain));
        // The game's floater is about 110 high and rises 100 for a gain.
        EXPECT_LE(placed.y + 55.0f + (gain > 0 ? 100.0f : 0.0f), plate.rect().yMin()) << gain;
    }
    // 400 below the edge is more than the 155 a gain needs, so the place must come back unchanged.
    const Engine::Vec3 low = plate.TransformPoint({0.0f, plate.rect().yMin() - 400.0f, 0.0f});
    EXPECT_EQ(chain->PointsPlace(low, 1), low) << "a release well below the plate keeps its place";
}

TEST_F(BookwormGameTest, FillersAroundAWordCostAPointAndATapIsNoMove) {
    Start(1);
    app.Step();
    const auto bar = SpanOf("Bär");
    ASSERT_TRUE(bar);
    const std::size_t last = chain->Tiles().size() - 1;
    // One tile more than the word: the one before it, or the one after it when the word starts the
    // worm. The min keeps the index on the worm.
    const Span wider =
        bar->first > 0 ? Span{bar->first - 1, bar->second} : Span{bar->first, std::min(bar->second + 1, last)};
    // Press and release on the same tile, which must neither cost nor give a point.
    finger.Press(Point(bar->first));
    app.Step();
    finger.Release(Point(bar->first));
    app.Step();
    EXPECT_TRUE(points.empty()) << "a single letter";
    Drag(wider.first, wider.second);
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(chain->Round().currentPointsToGetPerCorrectWord, 1);
}

// The word asked for also reads inside a later word (EIN in EINEN): those letters are no find, or EINEN could
// never be found; the word's own tiles are.
TEST_F(BookwormGameTest, TheNextWordInsideALaterOneIsNoFind) {
    Start(1, "Bookworm_Space");
    app.Step();
    const std::size_t tilesBefore = chain->Tiles().size();
    const auto einen = VisibleWordTiles("einen");
    ASSERT_TRUE(einen) << Letters();
    const Span head{einen->first, einen->first + 2};
    const Span tail{einen->second - 2, einen->second};
    const Span inside = chain->ScreenText(head.first, head.second) == "EIN" ? head : tail;
    ASSERT_EQ(chain->ScreenText(inside.first, inside.second), "EIN");
    Drag(inside.first, inside.second);
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(chain->Tiles().size(), tilesBefore);
    EXPECT_EQ(chain->Round().CurrentWordIndexToFind(), 0);

    for (const char* word : {"Ein", "Komet", "hat", "einen"}) {
        const auto whole = VisibleWordTiles(word);
        ASSERT_TRUE(whole) << word << " in " << Letters();
        Drag(whole->first, whole->second);
    }
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1, 1, 2, 3, 4}));
}

TEST_F(BookwormGameTest, PauseHidesTheLettersAndStopsTheWorm) {
    Start(1);
    app.Step();
    controller->PauseGame();
    // With a time scale of zero the half second below passes no game time, so the worm's position
    // can be compared exactly.
    Engine::Time::SetTimeScale(0.0f);
    const Engine::Vec2 before = chain->MemberPosition(0);
    app.RunFor(0.5);
    EXPECT_EQ(chain->MemberPosition(0), before);
    EXPECT_FALSE(chain->Tiles().front()->textfield->gameObject().activeSelf());
    Engine::Time::SetTimeScale(1.0f);
    controller->ResumeGame();
    EXPECT_TRUE(chain->Tiles().front()->textfield->gameObject().activeSelf());
}

// A restart from the pause menu closes the menu, and so resumes, once the new run is set up, while its
// countdown runs: the letters stay hidden until the start.
TEST_F(BookwormGameTest, AResumeDuringTheCountdownKeepsTheLettersHidden) {
    Start(1, "Bookworm_Underwater", false);
    controller->PauseGame();
    controller->ResumeGame();
    ASSERT_FALSE(chain->Tiles().empty());
    EXPECT_FALSE(chain->Tiles().front()->textfield->gameObject().activeSelf());
    controller->StartGame();
    EXPECT_TRUE(chain->Tiles().front()->textfield->gameObject().activeSelf());
}

TEST_F(BookwormGameTest, AMissingDesignOrConfigurationFallsBackWithoutWorms) {
    Start(1, "Bookworm_Nowhere");
    EXPECT_TRUE(log.Contains("Kann GraphicTheme nicht aufbauen, kein Theme vorhanden! Nutze Fallback!"));
    EXPECT_TRUE(chain->Tiles().empty());
    // The chain still exists without any worm, which lets the run below go on; it must not crash
    // or send points.
    EXPECT_EQ(chain->MemberCount(), 1u) << "only the head";
    app.RunFor(1.0);
    EXPECT_TRUE(points.empty());
}

TEST_F(BookwormGameTest, ASecondSetUpFindsTheWormsAgain) {
    Start(1);
    game->SetDifficulty(1);
    EXPECT_FALSE(chain->Tiles().empty());
    // Difficulty 1 has a single worm, so a set-up that added to the earlier one instead of
    // replacing it would leave two here.
    EXPECT_EQ(chain->Pool().WormsToPlay().size(), 1u);
}

// Seeded random play of whole rounds: right words (in order for the sentence), wrong drags, taps, pauses
// and crawling. Afterwards the worm shows exactly the words still to find, the score is what the rules give,
// and no selection or hidden letter is left behind.
TEST_F(BookwormGameTest, RandomRoundsSettleInAConsistentState) {
    Engine::Random::InitState(2026);
    Start(2);
    app.Step();
    int expected = 0;
    int raise = 1;
    int wormsCompleted = 0;
    for (int action = 0; action < 120; ++action) {
        const int kind = Engine::Random::Range(0, 10);
        const std::vector<std::string> open = chain->Round().OpenWords();
        if (kind < 5 && !open.empty()) {
            const auto span = VisibleSpanOf(
                open[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(open.size())))]);
            ASSERT_TRUE(span) << Letters();
            const int built = chain->WormsBuilt();
            if (Engine::Random::value() < 0.5f)
                Drag(span->first, span->second);
            else
                Drag(span->second, span->first);
            expected += raise++;
            if (chain->WormsBuilt() != built) ++wormsCompleted;
        } else if (kind < 7 && chain->Tiles().size() >= 3) {
            // Two filler-side letters never spell a word of these worms.
            const std::string text = chain->ScreenText(0, 1);
            bool word = false;
            for (const std::string& w : open) word = word || Shared::ToUpper(w) == text;
            Drag(0, 1);
            if (!word) {
                expected -= 1;
                raise = 1;
            } else {
                expected += raise++;
            }
        } else if (kind == 7 && !chain->Tiles().empty()) {
            finger.Press(Point(0));
            app.Step();
            finger.Release(Point(0));
            app.Step();
        } else if (kind == 8) {
            controller->PauseGame();
            controller->ResumeGame();
        } else {
            app.RunFor(0.3);
        }
        int score = 0;
        for (int p : points) score += p;
        ASSERT_EQ(score, expected) << "action " << action;
    }
    app.RunFor(1.0);
    EXPECT_GT(wormsCompleted, 3);
    EXPECT_FALSE(chain->HasSelection());
    const WormRound& round = chain->Round();
    const std::size_t first = round.ModeFindInOrder() ? static_cast<std::size_t>(round.CurrentWordIndexToFind()) : 0;
    for (std::size_t i = first; i < round.CurrentWordList().size(); ++i) {
        const std::string& word = round.CurrentWordList()[i];
        EXPECT_TRUE(VisibleSpanOf(word)) << word << " in " << Letters();
    }
    for (ChainSegment* tile : chain->Tiles()) EXPECT_TRUE(tile->textfield->gameObject().activeSelf());
    EXPECT_EQ(chain->_taskTextfield->text(), chain->Round().Task());
}

}
}
