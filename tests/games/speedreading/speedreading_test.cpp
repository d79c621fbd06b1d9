/*
 * Plays the speed reading game from content JSON built in each test through to the points it
 * reports. Start loads the scene, sets content, places and seed, and begins a run;
 * UntilAnswersSettle then moves time on until a task can be answered. Tests answer either by
 * pressing an answer's button directly or by tapping with the simulated finger, which also goes
 * through the input system. The points list outlives a run, so tests that start several runs clear
 * it in between when they compare it.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/GameSceneFixture.h"
#include "games/speedreading/SpeedReadingClickable.h"
#include "games/speedreading/SpeedReadingScene.h"
#include "games/speedreading/SpeedReadngController.h"
#include "util/animation/CustomSpriteAnimation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillet::Games::SpeedReading {
namespace {

// Puts the right word first and makes four wrong ones by adding a letter: "Maus" gives Maus,
// Mausa, Mausb, Mausc and Mausd. A test can therefore work out the whole expected set from the
// right word alone.
nlohmann::json Task(const std::string& right, const std::string& hint = "") {
    return {{"audioFilename", "Maus"},
            {"hintText", hint},
            {"words", {right, right + "a", right + "b", right + "c", right + "d"}}};
}

// Wraps the tasks in one design with one set for one difficulty. A run at another difficulty finds
// no set, which one of the tests relies on.
std::string Content(const std::string& design, int difficulty, const std::vector<nlohmann::json>& tasks,
                    bool show = true) {
    return nlohmann::json::array(
               {{{"gameID", design},
                 {"sets", {{{"difficulty", difficulty}, {"showCorrectAnswer", show}, {"contents", tasks}}}}}})
        .dump();
}

class SpeedReadingTest : public QuilletTest::GameSceneFixture<SpeedReadngController> {
protected:
    SpeedReadingTest() : GameSceneFixture(Entry(), 0.02) {}

    // Content, places and seed have to be in place before Play starts the run, and can only be set
    // once LoadScene has made the controller. The fixed seed makes the order of tasks and places
    // repeat from run to run.
    void Start(int difficulty, const std::string& content, const std::string& design = "SpeedReading_Test",
               const std::string& positions = "") {
        game = LoadScene();
        ASSERT_NE(game, nullptr);
        game->_gameConfig = content;
        game->_positionsConfig = positions;
        game->rng.Seed(11);
        Play(Record(difficulty, design));
    }

    // Runs until the answers of a task take taps; false when none come within `seconds`.
    bool UntilAnswersSettle(double seconds = 8.0) {
        for (double t = 0; t < seconds; t += 0.05) {
            // The state is checked before time moves, so a task that is already settled returns at
            // once. The check for an empty list is needed because all_of is true for no answers at
            // all.
            const auto answers = game->Answers();
            if (game->AcceptsTap() && !answers.empty() &&
                std::ranges::all_of(answers, [](auto* a) { return a->IsSettled(); }))
                return true;
            app.RunFor(0.05);
        }
        return false;
    }

    // Gives the first answer in the game's order that matches, so a request for a wrong one picks
    // the same kind each time. Null when the list has none, so call it once UntilAnswersSettle has
    // returned true.
    SpeedReadingClickable* Answer(bool right) const {
        for (SpeedReadingClickable* a : game->Answers())
            if (a->IsCorrectAnswer() == right) return a;
        return nullptr;
    }

    // Aims at where the body is at this moment, which matters for answers that are still moving.
    void Tap(const SpeedReadingClickable* answer) {
        const Engine::Vec3 p = answer->_body->position();
        finger.Click(app, {p.x, p.y});
    }

    // A missing board, a hidden one and one without text all read as empty, so tests can check for
    // "no text shown" without telling these apart.
    std::string BoardText() const {
        const auto* preview = Engine::GameObject::Find("Preview");
        return preview && preview->activeSelf() ? preview->GetComponentInChildren<Engine::Text>()->text() : "";
    }

    SpeedReadngController* game = nullptr;
};

// Difficulty 1 shows answers 0 to 2, higher ones all five; answer 0 is the right one, at a random place.
TEST_F(SpeedReadingTest, ShowsTheDifficultysAnswersWithTheFirstRightAtARandomPlace) {
    for (const auto& [difficulty, shown] : {std::pair{1, 3u}, std::pair{2, 5u}}) {
        SCOPED_TRACE(difficulty);
        Start(difficulty, Content("SpeedReading_Test", difficulty, {Task("Maus"), Task("Hund"), Task("Rose")}));
        std::set<float> rightPlaces;
        for (int task = 0; task < 12; ++task) {
            ASSERT_TRUE(UntilAnswersSettle());
            const auto answers = game->Answers();
            ASSERT_EQ(answers.size(), shown);
            // A set drops duplicates, so together with the size check above, equality with the
            // expected set proves that each word is on screen exactly once.
            std::set<std::string> words;
            for (const SpeedReadingClickable* a : answers) words.insert(a->Word());
            const SpeedReadingClickable* right = Answer(true);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(std::ranges::count_if(answers, [](auto* a) { return a->IsCorrectAnswer(); }), 1);
            const std::string target = right->Word();
            std::set<std::string> expected{target, target + "a", target + "b"};
            // At difficulty 1 a target "Maus" expects Maus, Mausa and Mausb; the last two words
            // join only when five answers are shown.
            if (shown == 5) expected.insert({target + "c", target + "d"});
            EXPECT_EQ(words, expected);
            // The answer's parent is its place, told apart by x alone. Two places with the same x
            // would count as one, which can only make the check below stricter.
            rightPlaces.insert(right->transform().parent()->anchoredPosition().x);
            right->_button->Press();
        }
        EXPECT_GT(rightPlaces.size(), 1u) << "the right answer moves between places";
        EXPECT_EQ(points, std::vector<std::int32_t>(12, 1));
        // Without this the second difficulty would be compared with 24 points instead of 12.
        points.clear();
    }
}

// Through the real input path: the first tap scores and ends the task, a second tap counts nothing, and
// the next task follows; the round never repeats the task just played, even reshuffled.
TEST_F(SpeedReadingTest, OneTapEndsTheTaskAndNoTaskComesTwiceInARow) {
    // With just two tasks, no repeat in a row means strict alternation, and the pair is used up
    // after every second task, so the loop below crosses many reshuffles.
    Start(1, Content("SpeedReading_Test", 1, {Task("Maus"), Task("Hund")}));
    ASSERT_TRUE(UntilAnswersSettle());
    std::vector<int> played{game->CurrentTask()};
    // The wrong answer goes first: had the second tap counted, the list would read -1, 1 instead
    // of a single -1.
    Tap(Answer(false));
    Tap(Answer(true));
    EXPECT_EQ(points, (std::vector<std::int32_t>{-1}));
    EXPECT_FALSE(game->AcceptsTap());
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(UntilAnswersSettle());
        played.push_back(game->CurrentTask());
        Tap(Answer(true));
    }
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "task " << i;
    // One point from the wrong tap and 15 from the loop.
    EXPECT_EQ(points.size(), 16u);
}

// A hint is shown instead of the spoken target and its preview; without showCorrectAnswer the target is
// only heard.
TEST_F(SpeedReadingTest, AHintReplacesThePreviewAndAHiddenTargetIsOnlyHeard) {
    Start(1, Content("SpeedReading_Test", 1, {Task("Maus", "Was piept?"), Task("Hund", "Was bellt?")}));
    app.RunFor(0.5);
    const std::string hint = BoardText();
    // Either task may come first, so both hints are accepted.
    EXPECT_TRUE(hint == "Was piept?" || hint == "Was bellt?") << hint;
    EXPECT_EQ(audio.CountPlaying("Speech"), 0);

    Start(1, Content("SpeedReading_Test", 1, {Task("Maus"), Task("Hund")}, false));
    // Looks every 0.05 s over two seconds instead of once at the end, so a target that only
    // flashed up would be noticed.
    for (int i = 0; i < 40; ++i) {
        app.RunFor(0.05);
        EXPECT_EQ(BoardText(), "");
    }
    EXPECT_TRUE(UntilAnswersSettle());
}

// A picture task flashes its right picture on the board, as a word task flashes its word.
TEST_F(SpeedReadingTest, APictureTaskPreviewsItsPicture) {
    // Three pictures are enough for difficulty 1, with the right one first as in the word tasks.
    const auto pictures = [](const std::string& right) {
        return nlohmann::json{{"audioFilename", right}, {"imageFilenames", {right, "Hund", "Katze"}}};
    };
    Start(1, Content("SpeedReading_Test", 1, {pictures("Maus"), pictures("Apfel")}));
    const Engine::Image* shown = nullptr;
    // Stops at the step in which the picture first appears, so the task number and the sprite
    // below are read while that preview is still up.
    for (int i = 0; i < 40 && !shown; ++i) {
        app.RunFor(0.05);
        const auto* preview = Engine::GameObject::Find("Preview");
        const auto* picture = preview && preview->activeSelf() ? Engine::GameObject::Find("Picture") : nullptr;
        if (picture && picture->activeInHierarchy()) shown = picture->GetComponent<Engine::Image>();
    }
    ASSERT_NE(shown, nullptr) << "no picture on the board";
    // CurrentTask is the index in the content as it was given, whatever order the tasks are played
    // in: 0 is Maus, 1 is Apfel.
    const int task = game->CurrentTask();
    const std::string right = task == 0 ? "Maus" : "Apfel";
    EXPECT_EQ(shown->sprite(), Engine::Assets::Main().LoadSprite("LoadableAssets/Images/" + right));
    // Two sprites that both failed to load would compare equal above, so this rules that out.
    EXPECT_NE(shown->sprite(), nullptr);
    EXPECT_EQ(BoardText(), "");
    EXPECT_TRUE(UntilAnswersSettle());
}

// One task only, answer places of the wrong count, or no set at all: logged, never a hang or a crash.
TEST_F(SpeedReadingTest, ShortContentAndBadPlacesAreLoggedAndNeverHang) {
    // Gives one coordinate where difficulty 1 needs three, so the set is refused as a whole.
    const std::string badPlaces =
        R"([{"id": "SpeedReading_Test", "positions": [{"difficulty": 1, "coordinates": [{"x": 0, "y": 0}]}]}])";
    Start(1, Content("SpeedReading_Test", 1, {Task("Maus")}), "SpeedReading_Test", badPlaces);
    EXPECT_TRUE(log.Contains("no 3 answer places for \"SpeedReading_Test\" difficulty 1"));
    // With a single task the rule against repeats has to give way, or the second round would never
    // come.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UntilAnswersSettle());
        EXPECT_EQ(game->Answers().size(), 3u) << "the scene's places serve";
        EXPECT_EQ(Answer(true)->Word(), "Maus");
        Answer(true)->_button->Press();
    }

    // Cleared so that finding it true after Start proves that this new run began, not the one
    // before.
    pending = false;
    Start(2, Content("SpeedReading_Test", 1, {Task("Maus"), Task("Hund")}));
    EXPECT_TRUE(pending) << "the run still starts and ends by its clock";
    EXPECT_TRUE(log.Contains("\"SpeedReading_Test\" has no set for difficulty 2"));
    app.RunFor(3.0);
    EXPECT_TRUE(game->Answers().empty());

    // Four words where difficulty 2 shows five. Only this task is dropped; the other two
    // alternate, so the four rounds play each of them twice.
    nlohmann::json shortTask = Task("Maus");
    shortTask["words"] = {"Maus", "Haus", "Laus", "Mais"};
    Start(2, Content("SpeedReading_Test", 2, {shortTask, Task("Hund"), Task("Rose")}));
    EXPECT_TRUE(log.Contains("has 4 answers, difficulty 2 shows 5; it is left out"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(UntilAnswersSettle());
        EXPECT_NE(Answer(true)->Word(), "Maus");
        Answer(true)->_button->Press();
    }
}

// Designs that keep their answers (chests, saucers) reuse the same objects task after task, and each
// comes back in place and tappable.
TEST_F(SpeedReadingTest, ReusedAnswersComeBackForEveryKindOfAnswer) {
    for (const char* design : {"SpeedReading_Jungle", "SpeedReading_Space"}) {
        SCOPED_TRACE(design);
        points.clear();
        Start(1, Content(design, 1, {Task("Maus"), Task("Hund"), Task("Rose")}), design);
        ASSERT_TRUE(UntilAnswersSettle(10.0));
        // Keeps the pointers themselves, so the comparison in the loop demands the same objects in
        // the same order, not just equal words. The loop's first wait returns at once, since these
        // answers are already settled.
        const std::vector<SpeedReadingClickable*> first = game->Answers();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(UntilAnswersSettle(10.0));
            EXPECT_EQ(game->Answers(), first);
            for (const SpeedReadingClickable* a : game->Answers()) {
                EXPECT_TRUE(a->gameObject().activeInHierarchy());
                // The saucers' lights blink again each time they come back.
                if (auto* frames = a->_body->gameObject().GetComponent<Brambly::Animation::CustomSpriteAnimation>()) {
                    EXPECT_TRUE(frames->isRunning());
                }
            }
            Tap(Answer(true));
        }
        EXPECT_EQ(points, std::vector<std::int32_t>(4, 1));
    }
}

// Taps at random moments on random answers, seeded: every task takes one tap at most, every tap that
// counts moves one point, and the game settles with a task open and all its answers tappable.
TEST_F(SpeedReadingTest, RandomTapsSettleIntoOneCountedTapPerTask) {
    // Seeds the engine's shared generator, which picks the taps and waits below; Start seeds the
    // game's own. Both must be fixed for a failure to repeat.
    Engine::Random::InitState(2026);
    Start(2, Content("SpeedReading_Test", 2, {Task("Maus"), Task("Hund"), Task("Rose")}));
    for (int round = 0; round < 120; ++round) {
        const auto& answers = game->Answers();
        // Between tasks there may be nothing to tap, and the round then only lets time pass.
        if (!answers.empty())
            Tap(answers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(answers.size())))]);
        // Waits of up to 1.2 s make taps land at any stage of a task, including while answers are
        // still moving or the task is already over.
        app.RunFor(Engine::Random::Range(0.0f, 1.2f));
    }
    // Equal counts catch both a task that scored twice and one that ended without a point.
    EXPECT_EQ(static_cast<int>(points.size()), game->TasksPlayed());
    // Keeps the checks from passing on a run in which hardly any tap counted.
    EXPECT_GT(points.size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(points, [](int p) { return p == 1 || p == -1; }));
    ASSERT_TRUE(UntilAnswersSettle());
    for (const SpeedReadingClickable* a : game->Answers()) EXPECT_TRUE(a->_button->interactable());
}

}
}
