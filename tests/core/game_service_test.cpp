/*
 * Drives a real GameService through runs while its neighbours are replaced by recorders that write
 * into one shared list of strings. The fixture binds everything through MainInstaller; LoadRun
 * then loads a scene holding a TestMiniGame and fires GameSceneLoaded. The service answers with a
 * countdown callback that the test calls by hand to start the run, after which app.Step() moves
 * the game's clock by a fixed frame. The tests outside the fixture build their own application,
 * one for an install that fails, the other for the callbacks a service keeps in its games.
 */
#include "TestMiniGame.h"

#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/DialogViews.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "core/MainInstaller.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "library/ioc/Container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace Quillet;
using namespace Quillet::Services;
using Brambly::Library::IoC::Container;
using QuilletTest::TestMiniGame;

namespace {

// A quarter second is exact in binary floating point, so a clock counted down in these steps
// reaches 0.25 and 0 without rounding drift.
constexpr double FRAME = 0.25;
// One sound file serves for each cue, since the tests tell cues apart by name.
const std::string CLIP = std::string(QUILLET_TEST_FIXTURES) + "/audio/beep.wav";
// The two answer cues stand first. TakeCues reports in this order, so the answer is at index 0 and
// a motivation clip at index 1.
const std::vector<std::string> CUES = {"correct",      "wrong",        "Spielende_01", "Spielende_02", "Spielende_03",
                                       "Spielende_04", "Spielende_05", "Spielende_06", "Spielende_07"};

// Loads nothing: it notes each request and reports success. The pointer to the list is used
// unchecked, so the fixture has to set it before the service makes a call.
class RecordingSceneService : public ISceneService {
public:
    // Hands out the event itself, so that a test can fire it in place of a real scene load.
    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>>& GameSceneLoaded() override { return _loaded; }
    bool LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) override {
        calls->push_back("load " + gameInfo->id + (showLoadingScene ? " with loading screen" : ""));
        return true;
    }
    void UnloadGame() override { calls->push_back("unload"); }
    void RemoveLoadingScreen() override { calls->push_back("remove loading screen"); }

    std::vector<std::string>* calls = nullptr;

private:
    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>> _loaded;
};

class RecordingNavigation : public INavigationService {
public:
    void NavigateToGameSelection(bool animate) override {
        calls->push_back(std::string("game selection") + (animate ? " animated" : ""));
    }
    std::vector<std::string>* calls = nullptr;
};

// Stands in for the screens of the pause menu and the result screen.
class DialogScreens : public Engine::Component, public IPauseMenuView, public IResultScreenView {
public:
    void ShowPauseMenu() override { calls->push_back("pause menu"); }
    void ShowResults(std::shared_ptr<GameInfo> gameInfo, std::int32_t score) override {
        calls->push_back("results " + gameInfo->id + " " + std::to_string(score));
    }
    std::vector<std::string>* calls = nullptr;
};

class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed keeps what is drawn from Engine::Random the same from one test run to the
        // next.
        Engine::Random::InitState(7);
        // The name prefix decides the label: Spielende_01 is filed under Motivation, correct under
        // Effects.
        for (const auto& cue : CUES)
            audio.AddItem({cue, CLIP, cue.starts_with("Spielende") ? "Motivation" : "Effects", 1.0f});
        scenes.calls = &calls;
        navigation.calls = &calls;
        // Both services have to be set before Install, which returns false without them.
        installer.SetSceneService(scenes);
        installer.SetNavigationService(navigation);
        // A fatal failure in SetUp also keeps the test body from running against a half-built
        // fixture.
        ASSERT_TRUE(installer.Install(app.Services()));

        Engine::GameObject* screenObject = Engine::GameObject::Create("Dialogs");
        // LoadRun replaces the loaded scene, so the screens have to live outside it. Otherwise the
        // pointers held by the fixture and the container would dangle after the first load.
        Engine::GameObject::DontDestroyOnLoad(*screenObject);
        dialogs = screenObject->AddComponent<DialogScreens>();
        dialogs->calls = &calls;
        Container::Instance().RegisterInstanceForNavigation(*dialogs, *dialogs);

        // The callback is kept instead of called, so each test decides when, how often or whether
        // the countdown ends.
        countdownToken = gameService.ShowCountdownEvent.Add([this](std::function<void()> done) { countdown = done; });
        timeToken = gameService.TimeChanged.Add([this](std::int32_t t) { shownTimes.push_back(t); });
        scoreToken = gameService.ScoreChanged.Add([this](std::int32_t c) { reportedChanges.push_back(c); });
    }
    void TearDown() override {
        // The container and the time scale are process-wide. Without these resets the next test
        // would find a pointer to a destroyed component, or start with time standing still after a
        // run that ended or was paused.
        Container::Reset();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Loads a scene whose second root object is the game, and hands it to the service like the scene service.
    TestMiniGame* LoadRun(const std::string& id, float timeLimit) {
        // Each load gets a fresh record. It is kept in the fixture so that a test can check that
        // the service holds this very object.
        record = std::make_shared<GameInfo>();
        record->id = id;
        record->graphicDesigns = {{"Design", ""}};
        // The limit is where the run's clock starts: 3.0 lasts twelve frames of 0.25 s after the
        // countdown.
        record->SelectedDifficulty = GameDifficulty{1, "Leicht", timeLimit};
        app.Scenes().RegisterScene(id, [](Engine::Scene& scene) {
            // The background comes first, so the service has to look past the first root object to
            // find the game.
            Engine::GameObject::Create("Background", scene);
            Engine::GameObject::Create("Controller", scene)->AddComponent<TestMiniGame>();
        });
        Engine::Scene* scene = app.Scenes().LoadScene(id);
        // Index 1 is the controller, which relies on the root objects keeping the order in which
        // they were created.
        TestMiniGame* game = scene->GetRootGameObjects()[1]->GetComponent<TestMiniGame>();
        // The handlers run inside Invoke, so the countdown callback is already there when this
        // method returns.
        scenes.GameSceneLoaded().Invoke(*scene, record);
        return game;
    }

    // The cues playing now, then silence for the next step.
    std::vector<std::string> TakeCues() {
        std::vector<std::string> playing;
        // Walks CUES, not the order of playing, so the result doesn't depend on which sound the
        // service started first.
        for (const auto& cue : CUES)
            if (audio.IsPlaying(cue)) playing.push_back(cue);
        // Without the stop a clip still sounding would be counted again after the next points.
        audio.StopAll();
        return playing;
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    Engine::AudioManager audio;
    Engine::KeyValueStore store;
    Engine::Assets assets{std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "catalogue"};
    AppInfoService appInfo{store, assets};
    RecordingSceneService scenes;
    RecordingNavigation navigation;
    DialogService dialogService;
    GameService gameService;
    // Declared after the three services it is given, so it is destroyed before them.
    MainInstaller installer{appInfo, dialogService, gameService};
    // Belongs to its game object; the fixture only points at it.
    DialogScreens* dialogs = nullptr;

    std::vector<std::string> calls;
    std::function<void()> countdown;
    std::vector<std::int32_t> shownTimes;
    std::vector<std::int32_t> reportedChanges;
    std::shared_ptr<GameInfo> record;
    Engine::EventToken countdownToken, timeToken, scoreToken;
};

}

TEST_F(GameServiceTest, WholeRunFromSetUpToTheResultScreen) {
    int setups = 0;
    int setupsDone = 0;
    auto setupToken = gameService.GameSetup.Add([&] { ++setups; });
    auto doneToken = gameService.GameSetupDone.Add([&] { ++setupsDone; });

    TestMiniGame* game = LoadRun("Game_Memory", 3.0f);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(setupsDone, 1);
    EXPECT_EQ(game->initCalls, 1);
    EXPECT_EQ(gameService.CurrentGameInfo(), record);
    // TestMiniGame reports ready inside InitGame, so the whole set-up, down to removing the
    // loading screen, is over when LoadRun returns.
    EXPECT_EQ(calls, std::vector<std::string>{"remove loading screen"});
    ASSERT_TRUE(countdown);

    app.Step();
    EXPECT_TRUE(shownTimes.empty()) << "no clock before the countdown has ended";
    // The same callback called twice must start the game only once.
    countdown();
    countdown();
    EXPECT_EQ(game->startCalls, 1);

    for (int frame = 0; frame < 11; ++frame) app.Step();
    // The clock falls from 3.0 by 0.25 a step, so these are 2.75, 2.5, 2.25 and so on down to
    // 0.25, rounded to the nearest whole number with halves going to the even one: 2.5 shows as 2,
    // 1.5 also as 2, and 0.5 as 0.
    EXPECT_EQ(shownTimes, (std::vector<std::int32_t>{3, 2, 2, 2, 2, 2, 1, 1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(game->currentTime, 0.25f);
    EXPECT_EQ(game->finishCalls, 0) << "0.25 s shows as 0 but the run goes on";

    // Points from the last quarter second still count: the step below takes the clock from 0.25 to
    // 0 and ends the run with 4 on the result screen.
    game->Points(4);
    app.Step();
    EXPECT_EQ(game->finishCalls, 1);
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(calls.back(), "results Game_Memory 4");

    // Late reports from the clock after the end must not finish the game or open the results a
    // second time. The display still follows them, which is why the last shown value is -1.
    game->timeChangedEvent.Invoke(-0.25f);
    game->timeChangedEvent.Invoke(-1.0f);
    app.Step();
    EXPECT_EQ(game->finishCalls, 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "results Game_Memory 4"), 1);
    EXPECT_EQ(shownTimes.back(), -1);
    // The handlers capture locals of this test by reference and the service outlives the test
    // body, so they are removed before those locals go.
    gameService.GameSetup.Remove(setupToken);
    gameService.GameSetupDone.Remove(doneToken);
}

TEST_F(GameServiceTest, ScoreNeverDropsBelowZeroAndCuesFollowNewMultiplesOfFive) {
    struct Step {
        std::int32_t change;
        std::int32_t total;
        bool motivation;
        const char* answer;
    };
    // A multiple of five cheers only when it is new in the run: 3 + 2 reaches 5 and cheers,
    // falling to 2 and coming back to 5 does not, and 10 cheers again. Taking 14 from 10 stops at
    // 0, and the 5 after that stays quiet as well. A change of 0 sounds like a wrong answer.
    const Step steps[] = {
        {3, 3, false, "correct"}, {2, 5, true, "correct"},  {-3, 2, false, "wrong"}, {3, 5, false, "correct"},
        {5, 10, true, "correct"}, {-14, 0, false, "wrong"}, {0, 0, false, "wrong"},  {5, 5, false, "correct"},
    };
    // The registry names the games that cheer their own sets.
    gameService.SetGamesWithOwnMotivation({"Game_Packing", "Game_Ball"});
    // The expected totals start from 0 for each id, so loading a run has to clear the score of the
    // one before.
    for (const char* id : {"Game_Memory", "Game_Packing", "Game_Ball"}) {
        TestMiniGame* game = LoadRun(id, 60.0f);
        countdown();
        // The listener from SetUp stays attached over the three runs, so the list is emptied to
        // hold this run's changes alone.
        reportedChanges.clear();
        const bool cuesAllowed = std::string(id) == "Game_Memory";
        for (const Step& step : steps) {
            game->Points(step.change);
            EXPECT_EQ(gameService.TotalScore(), step.total) << id << " after " << step.change;
            const auto cues = TakeCues();
            const bool motivated = cues.size() == 2 && cues[1].starts_with("Spielende_0");
            EXPECT_EQ(motivated, step.motivation && cuesAllowed) << id << " after " << step.change;
            // Fatal, because the next check reads the first element.
            ASSERT_FALSE(cues.empty());
            EXPECT_EQ(cues[0], step.answer) << id << " after " << step.change;
            EXPECT_EQ(cues.size(), motivated ? 2u : 1u) << id;
        }
        // Listeners get the change as the game reported it: -14 is passed on whole, although the
        // total could only fall by 10.
        EXPECT_EQ(reportedChanges, (std::vector<std::int32_t>{3, 2, -3, 3, 5, -14, 0, 5}));
    }
}

TEST_F(GameServiceTest, PositionedPointsCountOnceAndArePassedOn) {
    TestMiniGame* game = LoadRun("Game_Memory", 60.0f);
    countdown();
    std::vector<Engine::Vec3> places;
    auto token = gameService.ScoreChangedAtPosition.Add([&](std::int32_t, Engine::Vec3 p) { places.push_back(p); });
    // One positioned report has to reach both ScoreChanged and ScoreChangedAtPosition, yet add its
    // 2 points to the total a single time.
    game->PointsAt(2, {10.0f, 20.0f, 0.0f});
    EXPECT_EQ(gameService.TotalScore(), 2);
    EXPECT_EQ(reportedChanges, std::vector<std::int32_t>{2});
    ASSERT_EQ(places.size(), 1u);
    EXPECT_FLOAT_EQ(places[0].y, 20.0f);
    gameService.ScoreChangedAtPosition.Remove(token);
}

TEST_F(GameServiceTest, ConsecutiveMotivationClipsDifferAlsoAcrossRuns) {
    std::vector<std::string> clips;
    for (int run = 0; run < 3; ++run) {
        TestMiniGame* game = LoadRun("Game_Memory", 60.0f);
        countdown();
        for (int i = 0; i < 20; ++i) {
            // Steps of five make each total from 5 to 100 a new multiple, so a cheer is due every
            // time. The next run starts at 5 again and must cheer again.
            game->Points(5);
            const auto cues = TakeCues();
            ASSERT_EQ(cues.size(), 2u);
            clips.push_back(cues[1]);
        }
    }
    // Three runs of twenty give 60 clips. Indices 20 and 40 compare the first clip of a run with
    // the last of the run before, so the memory of the last clip has to outlive a run.
    for (std::size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << i;
    // With seven clips on offer at least five must turn up, which a mere swapping between two
    // would not reach.
    EXPECT_GT(std::set<std::string>(clips.begin(), clips.end()).size(), 4u);
}

TEST_F(GameServiceTest, PauseAndResumeLeaveTheRemainingTimeUnchanged) {
    TestMiniGame* game = LoadRun("Game_Memory", 10.0f);
    countdown();
    app.Step();
    app.Step();
    // Two frames have passed, so 9.5 of the 10 seconds are left.
    const float before = game->currentTime;
    gameService.PauseGame(true);
    EXPECT_EQ(calls.back(), "pause menu");
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    const auto shownBefore = shownTimes.size();
    // Eight frames would take two seconds off a running clock; here neither the clock nor the
    // display may move.
    for (int frame = 0; frame < 8; ++frame) app.Step();
    EXPECT_FLOAT_EQ(game->currentTime, before);
    EXPECT_EQ(shownTimes.size(), shownBefore);

    gameService.PauseGame(false);
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    app.Step();
    // The first frame after the pause takes off just its own 0.25 s, from 9.5 to 9.25; the paused
    // frames are not caught up.
    EXPECT_FLOAT_EQ(game->currentTime, before - 0.25f);
}

// A restart from the pause menu sets up the next run before the menu closes: closing it resumes time, but
// not the new game, which was never paused and is still counting down.
TEST_F(GameServiceTest, ClosingThePauseMenuAfterARestartResumesNoNewGame) {
    // The returned game is not kept, since the second load replaces the scene it lives in.
    LoadRun("Game_Memory", 10.0f);
    gameService.PauseGame(true);
    TestMiniGame* next = LoadRun("Game_Memory", 10.0f);
    gameService.PauseGame(false);
    EXPECT_EQ(next->resumeCalls, 0);
    EXPECT_FALSE(next->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(GameServiceTest, SceneWithoutGameControllerNeverStarts) {
    int setupsDone = 0;
    auto token = gameService.GameSetupDone.Add([&] { ++setupsDone; });
    app.Scenes().RegisterScene("Game_Empty",
                               [](Engine::Scene& scene) { Engine::GameObject::Create("Nothing", scene); });
    Engine::Scene* scene = app.Scenes().LoadScene("Game_Empty");
    auto info = std::make_shared<GameInfo>();
    info->id = "Game_Empty";
    scenes.GameSceneLoaded().Invoke(*scene, info);
    // Set-up is announced as done even without a game, but no countdown is offered.
    EXPECT_EQ(setupsDone, 1);
    EXPECT_FALSE(countdown);
    EXPECT_TRUE(calls.empty()) << "the loading screen stays";
    EXPECT_TRUE(log.Contains("Game_Empty", Engine::LogLevel::Error));
    // Pausing and resuming with no game to act on must not leave time standing still.
    gameService.PauseGame(true);
    gameService.PauseGame(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    gameService.GameSetupDone.Remove(token);
}

TEST_F(GameServiceTest, RestartAndUnloadGoThroughTheSceneService) {
    LoadRun("Game_Memory", 10.0f);
    // Set-up has already noted the removal of the loading screen; emptying the list leaves the
    // restart alone in it.
    calls.clear();
    gameService.Restart();
    // The old game has to be unloaded before the same id is requested again. The recorder loads
    // nothing, so no new run begins here.
    EXPECT_EQ(calls, (std::vector<std::string>{"unload", "load Game_Memory"}));
    calls.clear();
    gameService.Unload();
    EXPECT_EQ(calls, (std::vector<std::string>{"unload", "game selection animated"}));
}

TEST_F(GameServiceTest, CountdownOfAReplacedRunStartsNothing) {
    LoadRun("Game_Memory", 10.0f);
    // A copy, because the second LoadRun overwrites the fixture's callback.
    const auto staleCountdown = countdown;
    TestMiniGame* second = LoadRun("Game_Memory", 10.0f);
    // The first run's countdown ending late must neither start the second game nor use up that
    // game's own callback.
    staleCountdown();
    EXPECT_EQ(second->startCalls, 0);
    countdown();
    EXPECT_EQ(second->startCalls, 1);
}

TEST_F(GameServiceTest, UnregisteredResultScreenIsLoggedAndNothingOpens) {
    // Takes away the screens registered in SetUp, so the service's request for the result screen
    // finds nothing. The game must still be finished when its single frame of time runs out.
    Container::Reset();
    TestMiniGame* game = LoadRun("Game_Memory", 0.25f);
    countdown();
    app.Step();
    EXPECT_EQ(game->finishCalls, 1);
    EXPECT_TRUE(
        log.Contains("Requested instance of type Quillet::Services::IResultScreenView, but no instance has "
                     "been registered.",
                     Engine::LogLevel::Warning));
    EXPECT_TRUE(
        std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("results"); }));
}

namespace {

// The container supplies a component by calling its Construct with the bound services. The
// pointers stay null when that call is not made, which the uninstall test relies on.
class NeedsServices : public Engine::Component {
public:
    void Construct(GameService& game, ISceneService& scene, INavigationService& navigation, AppInfoService& appInfo) {
        gameService = &game;
        sceneService = &scene;
        navigationService = &navigation;
        appInfoService = &appInfo;
    }
    GameService* gameService = nullptr;
    ISceneService* sceneService = nullptr;
    INavigationService* navigationService = nullptr;
    AppInfoService* appInfoService = nullptr;
};

}

TEST_F(GameServiceTest, InstallerHandsTheServicesToComponentsThatAskForThem) {
    // The services are handed over during AddComponent, so the pointers can be checked as soon as
    // it returns.
    auto* component = Engine::GameObject::Create("Asker")->AddComponent<NeedsServices>();
    EXPECT_EQ(component->gameService, &gameService);
    EXPECT_EQ(component->sceneService, &scenes);
    EXPECT_EQ(component->navigationService, &navigation);
    EXPECT_EQ(component->appInfoService, &appInfo);
    // The scene service is bound under its concrete type too, not just under the interface.
    EXPECT_EQ(app.Services().TryResolve<RecordingSceneService>(), &scenes);
}

TEST_F(GameServiceTest, UninstallTakesBackItsOwnBindingsOnly) {
    DialogService otherDialogs;
    // This binding takes the place of the installer's own DialogService under the same type, so
    // Uninstall has to leave it alone while removing the rest.
    app.Services().Bind(otherDialogs);
    installer.Uninstall(app.Services());
    EXPECT_EQ(app.Services().TryResolve<GameService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<AppInfoService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<RecordingSceneService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<ISceneService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<RecordingNavigation>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<INavigationService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<DialogService>(), &otherDialogs) << "a later binding is not this installer's";
    auto* component = Engine::GameObject::Create("Asker")->AddComponent<NeedsServices>();
    EXPECT_EQ(component->gameService, nullptr);
    // The bound object is a local of this test; left in place, the binding would point to a dead
    // object while the application is still there.
    app.Services().Unbind<DialogService>();
}

TEST(MainInstaller, ReportsAGameServiceWithoutSceneAndNavigationService) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Engine::KeyValueStore store;
    Engine::Assets assets{std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "catalogue"};
    AppInfoService appInfo{store, assets};
    DialogService dialogService;
    GameService gameService;
    MainInstaller installer{appInfo, dialogService, gameService};
    // The failed install does not take back what it has bound: AppInfoService is still found at
    // the end.
    EXPECT_FALSE(installer.Install(app.Services()));
    EXPECT_TRUE(log.Contains("MainInstaller", Engine::LogLevel::Error));
    EXPECT_EQ(app.Services().TryResolve<AppInfoService>(), &appInfo);
}

// A game service that goes, or moves on to another game, leaves no callback behind in a game still loaded:
// the game would report its clock and points into freed memory or into the next run.
TEST(GameServiceLifetime, LetsGoOfTheGamesItNoLongerRuns) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    auto record = std::make_shared<GameInfo>();
    record->id = "Game_Memory";
    for (const char* name : {"Game_A", "Game_B"})
        app.Scenes().RegisterScene(name, [](Engine::Scene& scene) {
            Engine::GameObject::Create("Controller", scene)->AddComponent<TestMiniGame>();
        });
    Engine::Scene* sceneA = app.Scenes().LoadScene("Game_A");
    // Additive loading keeps Game_A beside Game_B, so the pointer to the first game stays valid
    // after the service has moved on.
    Engine::Scene* sceneB = app.Scenes().LoadScene("Game_B", Engine::LoadSceneMode::Additive);
    TestMiniGame* gameA = sceneA->GetRootGameObjects().front()->GetComponent<TestMiniGame>();
    TestMiniGame* gameB = sceneB->GetRootGameObjects().front()->GetComponent<TestMiniGame>();
    // One listener on one of the five events is enough to count, so a false result means that all
    // of them were let go.
    auto heard = [](TestMiniGame& game) {
        return !game.gameInitializedEvent.empty() || !game.gamePendingStartEvent.empty() ||
               !game.scoreChangedEvent.empty() || !game.scoreChangedAtPositionEvent.empty() ||
               !game.timeChangedEvent.empty();
    };

    // Held by pointer so that the test can destroy the service while both games are still loaded.
    auto service = std::make_unique<GameService>();
    service->SetUpScene(*sceneA, record);
    EXPECT_TRUE(heard(*gameA));
    service->SetUpScene(*sceneA, record);
    EXPECT_TRUE(heard(*gameA)) << "setting the same game up again keeps listening";
    service->SetUpScene(*sceneB, record);
    EXPECT_FALSE(heard(*gameA)) << "the earlier game no longer reports into the new run";
    EXPECT_TRUE(heard(*gameB));
    gameA->Points(3);
    EXPECT_EQ(service->TotalScore(), 0);

    app.Scenes().RegisterScene("Game_None", [](Engine::Scene& scene) { Engine::GameObject::Create("Nothing", scene); });
    service->SetUpScene(*app.Scenes().LoadScene("Game_None", Engine::LoadSceneMode::Additive), record);
    EXPECT_FALSE(heard(*gameB)) << "a following scene without a game leaves no earlier game wired";
    gameB->Points(3);
    EXPECT_EQ(service->TotalScore(), 0);
    service->PauseGame(true);
    EXPECT_FALSE(gameB->isPaused) << "pause reaches no game the service no longer runs";
    service->PauseGame(false);

    // Wires the second game once more, so that destroying the service has listeners to take away.
    service->SetUpScene(*sceneB, record);
    service.reset();
    EXPECT_FALSE(heard(*gameB));
    gameB->Points(3);
    gameB->timeChangedEvent.Invoke(0.0f);
}
