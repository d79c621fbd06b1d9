/*
 * Drives mini-game controllers frame by frame in a headless application and checks their clock,
 * score callbacks, difficulty choice, design loading and shuffling. The fixture creates one
 * TestMiniGame and records the times it reports, while Record builds the game data that InitGame
 * reads. The graphical tests add a second controller of their own beside that game. InitGame sets
 * the clock and StartGame lets it run, so the clock test calls them in that order and then lifts
 * one hold after another.
 */
#include "TestMiniGame.h"

#include "core/DesignBase.h"
#include "core/GraphicalGameController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace Quillet;
using namespace Quillet::Games;
using QuilletTest::TestMiniGame;

namespace {

// A quarter second is exact in binary floating point, so repeated subtraction gives exactly 0.25,
// 0 and -0.25 and the recorded times can be compared with plain equality.
constexpr double FRAME = 0.25;

// Two difficulties share the id 2, so a lookup by id has to decide between them. Without a time
// limit the record has no selected difficulty; with one, the limit replaces the 30 s that the list
// holds for id 1.
std::shared_ptr<GameInfo> Record(std::optional<float> timeLimit) {
    auto info = std::make_shared<GameInfo>();
    info->id = "Game_Test";
    info->difficulties = {{1, "Leicht", 30.0f}, {2, "Schwer", 20.0f}, {2, "Doppelt", 5.0f}};
    info->graphicDesigns = {{"Test_Design", "Test"}};
    if (timeLimit) info->SelectedDifficulty = GameDifficulty{1, "Leicht", *timeLimit};
    return info;
}

class GameControllerTest : public ::testing::Test {
protected:
    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    // Members are initialised in declaration order, so the application already exists when this
    // object is created in it.
    TestMiniGame* game = Engine::GameObject::Create("Game")->AddComponent<TestMiniGame>();
    std::vector<float> reported;
    Engine::EventToken token = game->timeChangedEvent.Add([this](float t) { reported.push_back(t); });
};

}

TEST_F(GameControllerTest, ClockRunsOnlyWhileStartedUnpausedAndUnheldAndGoesBelowZero) {
    game->InitGame(Record(0.5f));
    EXPECT_FLOAT_EQ(game->currentTime, 0.5f);
    app.Step();
    // Both holds are set before the start, so that after StartGame each can be lifted alone:
    // ResumeGame clears the pause, and the clock must still stand until ResumeTimer clears the
    // second hold.
    game->isPaused = true;
    game->timerStopped = true;
    app.Step();
    EXPECT_TRUE(reported.empty()) << "not started";

    game->StartGame();
    app.Step();
    EXPECT_TRUE(reported.empty()) << "paused and held";
    game->ResumeGame();
    app.Step();
    EXPECT_TRUE(reported.empty()) << "held";
    game->ResumeTimer();
    app.Step();
    app.Step();
    app.Step();
    // From 0.5 s, three frames give 0.25, 0 and -0.25. The time is reported after the subtraction,
    // and the controller itself does not stop at zero.
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.0f, -0.25f}));

    game->PauseTimer();
    app.Step();
    EXPECT_FLOAT_EQ(game->currentTime, -0.25f);
    game->ResumeTimer();
    app.Step();
    EXPECT_FLOAT_EQ(game->currentTime, -0.5f);
}

TEST_F(GameControllerTest, InitWithoutSelectedDifficultyKeepsTheClock) {
    game->InitGame(Record(std::nullopt));
    EXPECT_FLOAT_EQ(game->currentTime, 0.0f);
    // A new clock already stands at 0, so a value other than 0 is needed to tell "left alone" from
    // "set to 0" on the second InitGame.
    game->currentTime = 7.0f;
    game->InitGame(Record(std::nullopt));
    EXPECT_FLOAT_EQ(game->currentTime, 7.0f);
    game->InitGame(Record(12.0f));
    EXPECT_FLOAT_EQ(game->currentTime, 12.0f);
}

// A registration is recognised by its owner and method. Registering the first listener twice gives
// one call per score; the second listener has the same type but is another object, so it adds its
// own call: 1 after the first points, 1 + 2 = 3 after the second.
TEST_F(GameControllerTest, RegisteringACallbackAgainKeepsOneRegistration) {
    int calls = 0;
    struct Listener {
        int* calls;
        void OnScore(std::int32_t) { ++*calls; }
    } listener{&calls}, other{&calls};
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(&listener, &Listener::OnScore));
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(&listener, &Listener::OnScore));
    game->Points(1);
    EXPECT_EQ(calls, 1);
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(&other, &Listener::OnScore));
    game->Points(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(GameControllerTest, CallbackOfADestroyedListenerIsNotCalled) {
    struct ScoreListener : Engine::Component {
        int calls = 0;
        void OnScore(std::int32_t) { ++calls; }
    };
    auto* listener = Engine::GameObject::Create("Zuhörer")->AddComponent<ScoreListener>();
    int survivorCalls = 0;
    struct Survivor {
        int* calls;
        void OnScore(std::int32_t) { ++*calls; }
    } survivor{&survivorCalls};
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(listener, &ScoreListener::OnScore));
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(&survivor, &Survivor::OnScore));
    game->Points(1);
    EXPECT_EQ(listener->calls, 1);
    // The listener pointer dangles from here on and must not be read again. The check therefore
    // uses the survivor, which was called once before and once after the destruction.
    Engine::Object::DestroyImmediate(&listener->gameObject());
    game->Points(1);
    EXPECT_EQ(survivorCalls, 2) << "the listener's death stops only its own callback";
}

TEST_F(GameControllerTest, CallbackWithoutOwnerIsKeptForTheGamesLife) {
    int ownerless = 0;
    int owned = 0;
    struct Listener {
        int* calls;
        void OnScore(std::int32_t) { ++*calls; }
    } listener{&owned};
    game->RegisterScoreCallback(GameCallback<std::int32_t>{nullptr, [&](std::int32_t) { ++ownerless; }});
    // Adding 10 instead of 1 shows which callbacks ran: 11 means both ran once, while 1 or 10
    // would mean that one had replaced the other.
    game->RegisterScoreCallback(GameCallback<std::int32_t>{nullptr, [&](std::int32_t) { ownerless += 10; }});
    game->RegisterScoreCallback(GameCallback<std::int32_t>::Of(&listener, &Listener::OnScore));
    game->UnregisterCallbacks(&listener);
    // A null owner is no key to remove by: this call must leave both ownerless callbacks
    // registered, although their owner is null too.
    game->UnregisterCallbacks(nullptr);
    game->Points(1);
    EXPECT_EQ(ownerless, 11) << "each ownerless callback stays, and none replaces another";
    EXPECT_EQ(owned, 0);
}

namespace {

class TestDesign : public DesignBase {};

// Keeps a list of the themes instead of the last one, so a test sees a theme that is applied twice
// as well as one that is never applied.
class TestGraphicalGame : public GraphicalGameController {
public:
    void SetTheme(Theme theme) override { themes.push_back(theme); }
    std::vector<Theme> themes;
};

}

TEST_F(GameControllerTest, GraphicalInitSelectsTheFirstDifficultyWithTheIdAndAppliesTheTheme) {
    auto* graphical = Engine::GameObject::Create("Graphical")->AddComponent<TestGraphicalGame>();
    auto info = Record(20.0f);
    // The id 2 fits "Schwer" and "Doppelt"; the first entry in list order has to win.
    info->SelectedDifficulty = GameDifficulty{2, "Schwer", 20.0f};
    info->CurrentTheme = Theme::Fantasy;
    graphical->InitGame(info);
    ASSERT_TRUE(graphical->currentDifficulty);
    EXPECT_EQ(graphical->currentDifficulty->name, "Schwer");
    EXPECT_EQ(graphical->themes, (std::vector<Theme>{Theme::Fantasy}));

    // No difficulty has the id 9, and an unknown id leaves the current choice in place.
    graphical->SetDifficulty(9);
    EXPECT_EQ(graphical->currentDifficulty->name, "Schwer");
}

// With nothing selected, InitGame takes the first listed difficulty, logs an error and writes the
// choice back into the shared record, so later readers of the record see the difficulty that is
// really played. The clock then starts at that entry's 30 s.
TEST_F(GameControllerTest, GraphicalInitWithoutSelectedDifficultyPlaysTheFirstOrIsNotSetUp) {
    Engine::LogCapture log;
    auto* graphical = Engine::GameObject::Create("Graphical")->AddComponent<TestGraphicalGame>();
    auto info = Record(std::nullopt);
    info->CurrentTheme = Theme::Jungle;
    graphical->InitGame(info);
    ASSERT_TRUE(graphical->currentDifficulty);
    EXPECT_EQ(*graphical->currentDifficulty, (GameDifficulty{1, "Leicht", 30.0f}));
    EXPECT_EQ(info->SelectedDifficulty, graphical->currentDifficulty) << "its score lands in the table it played";
    EXPECT_FLOAT_EQ(graphical->currentTime, 30.0f) << "the run does not end at its first tick";
    EXPECT_EQ(graphical->themes, (std::vector<Theme>{Theme::Jungle}));
    EXPECT_TRUE(log.Contains("without a selected difficulty", Engine::LogLevel::Error));

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<TestGraphicalGame>();
    auto none = Record(std::nullopt);
    // An empty list leaves nothing to fall back to, so the controller keeps no difficulty and
    // stops before applying the theme.
    none->difficulties.clear();
    bare->InitGame(none);
    EXPECT_FALSE(bare->currentDifficulty);
    EXPECT_TRUE(bare->themes.empty()) << "no theme is applied to a run that cannot be played";
    EXPECT_TRUE(log.Contains("has no difficulty to play", Engine::LogLevel::Error));
}

TEST_F(GameControllerTest, DesignComesFromItsTemplateOrFallsBackToTheOneUnderTheRoot) {
    auto* graphical = Engine::GameObject::Create("Graphical")->AddComponent<TestGraphicalGame>();
    Engine::GameObject* root = Engine::GameObject::Create("Designs", graphical->gameObject());
    Engine::GameObject* fallbackObject = Engine::GameObject::Create("Fallback", *root);
    auto* fallback = fallbackObject->AddComponent<TestDesign>();
    // The fallback is inactive, so the search under the root has to include inactive objects.
    fallbackObject->SetActive(false);
    graphical->designsRoot = &root->transform();

    auto info = Record(10.0f);
    graphical->InitGame(info);
    EXPECT_EQ(graphical->LoadGraphicDesign<TestDesign>(), fallback) << "no design selected";

    info->SelectedGraphicDesign = GameGraphicDesign{"Missing_Design", ""};
    // Capturing starts after the first load, so the message found below comes from the missing
    // template and not from the case without a selected design.
    Engine::LogCapture log;
    EXPECT_EQ(graphical->LoadGraphicDesign<TestDesign>(), fallback) << "no template for the design";
    EXPECT_TRUE(log.Contains("The design \"Missing_Design\" has no asset; the scene's fallback design is used"));

    // Templates are looked up by "Designs/" plus the design's id. The theme set here marks the
    // instance as built from this template and not the fallback.
    Engine::Assets::Main().Prefabs().Register("Designs/Test_Design", [](Engine::GameObject& object) {
        object.AddComponent<TestDesign>()->theme = Theme::Space;
    });
    info->SelectedGraphicDesign = info->graphicDesigns.front();
    TestDesign* loaded = graphical->LoadGraphicDesign<TestDesign>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, fallback);
    EXPECT_EQ(loaded->theme, Theme::Space);
    EXPECT_EQ(loaded->gameObject().name(), "Test_Design(Clone)");
    EXPECT_EQ(loaded->transform().parent(), &root->transform());
}

TEST_F(GameControllerTest, ShuffleListDrawsEveryPermutationAlikeAndLeavesShortListsAlone) {
    auto* graphical = Engine::GameObject::Create("Graphical")->AddComponent<TestGraphicalGame>();
    // A fixed seed makes the counts below the same on each run of the test.
    graphical->rng.Seed(42);
    std::vector<int> empty;
    std::vector<int> single{7};
    graphical->ShuffleList(empty);
    graphical->ShuffleList(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{7});

    constexpr int RUNS = 6000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < RUNS; ++i) {
        std::vector<int> list{0, 1, 2};
        graphical->ShuffleList(list);
        ++seen[list];
    }
    // The loop below visits just the permutations that were drawn, so a missing one has to be
    // caught here. Three elements have 3! = 6 orders; 6000 runs give about 1000 for each, and the
    // tolerance is a fifth of that, 200.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [permutation, count] : seen) EXPECT_NEAR(count, RUNS / 6, RUNS / 6 / 5);
}
