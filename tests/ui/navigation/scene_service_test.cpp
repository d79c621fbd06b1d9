/*
 * Plays whole scene changes through the scene, game and navigation services: start-up, loading a
 * game, restarting, leaving, calling off and refusing a load. StartUp brings the application to
 * frame 32 with the main menu alone; a test then makes a request, runs frames and checks the
 * recorded events. Requests change the stored game info and scene name at once, while the game
 * scene itself comes and goes in a later frame. A game loaded behind the loading screen keeps it
 * up until FinishSetUp is called.
 */
#include "AppFixture.h"

#include <algorithm>

namespace AppTest {

namespace {

// Matches the end of a line, so the frame number in front does not matter. A leading space in the
// suffix makes it match a whole word: " loaded Game_Memory" does not count "f45 unloaded
// Game_Memory".
std::size_t CountOf(const Strings& events, const std::string& suffix) {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.ends_with(suffix); }));
}

TEST_F(AppFixture, StartUpLoadsTheMainMenuBehindTheLoadingScreenThenUnloadsTheIntroAndTheLoadingScreen) {
    app.Scenes().LoadScene("Intro");
    // Runs past the last expected event in frame 32, so that a stray later one would break the
    // exact comparison.
    Steps(40);
    // The intro waits 2 s; the loading screen takes 0.4 s to show, the main menu a frame to load. The first
    // known screen is shown in the very frame the menu arrives; the loading screen then fades out.
    EXPECT_EQ(recorder.events,
              (Strings{"f0 loaded Intro", "f21 loaded Loading", "f28 loaded MainMenu",
                       "f28 navigated to GradeSelection", "f28 NavigationStateInitialized 5", "f28 SceneLoaded",
                       "f29 unloaded Intro", "f31 SceneLoaderRemoved", "f32 unloaded Loading"}));
    EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"});
    EXPECT_EQ(navService.CurrentNavigationState(), State::GradeSelection);
    EXPECT_EQ(sceneService.CurrentScene(), "");
    // The loader lives in the loading scene and goes with it.
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty()) << log.Lines(Engine::LogLevel::Warning).front();
}

TEST_F(AppFixture, GameSceneLoadSelectsTheFirstDesignSetsUpTheGameAndKeepsTheLoadingScreenUntilItIsInitialised) {
    StartUp();
    auto info = CatalogueRecord(GAME);
    ASSERT_NE(info, nullptr);
    const std::size_t from = recorder.events.size();
    sceneService.LoadGameScene(info, true);
    EXPECT_EQ(appInfo.CurrentGameInfo(), info);
    // The request is made in frame 32, so these steps end in frame 52, well past the game's
    // arrival in frame 39. Without the game's report the loading screen stays.
    Steps(20);
    const Strings loaded = EventsFrom(from);
    // The game service heard of the scene first (it subscribed first); the design was selected before.
    EXPECT_EQ(loaded,
              (Strings{"f32 loaded Loading", "f39 loaded Game_Memory", "f39 SceneLoaded", "f39 InitGame Memory_Animals",
                       "f39 GameSetupDone", "f39 GameSceneLoaded Game_Memory Memory_Animals",
                       "f39 NavigationStateChanged 4", "f39 navigated to Game"}));
    EXPECT_EQ(LoadedScenes(), (Strings{"MainMenu", "Loading", "Game_Memory"})) << "the game has not reported yet";
    EXPECT_EQ(navService.CurrentNavigationState(), State::Game);
    EXPECT_EQ(gameService.CurrentGameInfo(), info);
    EXPECT_EQ(sceneService.CurrentScene(), GAME);

    ASSERT_TRUE(game);
    // The report comes in frame 52; the loader is removed in frame 56 and its scene unloaded in
    // frame 57.
    game->FinishSetUp();
    Steps(6);
    EXPECT_EQ(EventsFrom(from + loaded.size()), (Strings{"f56 SceneLoaderRemoved", "f57 unloaded Loading"}));
    EXPECT_EQ(LoadedScenes(), (Strings{"MainMenu", "Game_Memory"}));
}

TEST_F(AppFixture, RestartReloadsTheGameWithoutLoadingScreenAndLeavingReturnsToTheGameSelection) {
    StartUp();
    auto info = CatalogueRecord(GAME);
    sceneService.LoadGameScene(info, true);
    // Three scenes are the menu, the loading screen and the game. Waiting below until two are left
    // keeps the end of the loading screen out of the restart's events.
    ASSERT_TRUE(app.RunUntil([this] { return game && LoadedScenes().size() == 3; }, 5.0));
    game->FinishSetUp();
    ASSERT_TRUE(app.RunUntil([this] { return LoadedScenes().size() == 2; }, 5.0));
    // Keeps a reference to the first run's game, which must turn false once its scene is unloaded,
    // while the game member refers to the new one.
    const Engine::Ref<SlowGame> firstRun = game;

    std::size_t from = recorder.events.size();
    gameService.Restart();
    Steps(3);
    EXPECT_EQ(EventsFrom(from), (Strings{"f45 unloaded Game_Memory", "f45 loaded Game_Memory", "f45 SceneLoaded",
                                         "f45 InitGame Memory_Animals", "f45 GameSetupDone",
                                         "f45 GameSceneLoaded Game_Memory Memory_Animals"}))
        << "no loading screen, and the game screen is current already";
    EXPECT_FALSE(firstRun);
    EXPECT_TRUE(game);
    EXPECT_EQ(appInfo.CurrentGameInfo(), info);
    EXPECT_EQ(navService.CurrentNavigationState(), State::Game);

    from = recorder.events.size();
    // Requested in frame 47: info, scene name and screen change in that frame, and the scene
    // itself is unloaded in frame 48.
    gameService.Unload();
    EXPECT_EQ(appInfo.CurrentGameInfo(), nullptr);
    EXPECT_EQ(sceneService.CurrentScene(), "");
    Steps(2);
    EXPECT_EQ(EventsFrom(from),
              (Strings{"f47 NavigationStateChanged 1", "f47 navigated to GameSelection", "f48 unloaded Game_Memory"}));
    EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"});
    EXPECT_EQ(navService.CurrentNavigationState(), State::GameSelection);
}

TEST_F(AppFixture, GameSceneHandlerIgnoresOtherLoadsAndStaysRegisteredUntilItsScene) {
    StartUp();
    // Without a loading screen the game arrives one frame later, in 33, which leaves frame 32 for
    // another load to finish first.
    sceneService.LoadGameScene(CatalogueRecord(GAME), false);
    const std::size_t from = recorder.events.size();
    // Another request finishes first: its SceneLoaded names no scene, and the game scene is not there yet.
    SceneLoader::Load("Intro", SceneLoader::SceneLoadingMode::AdditiveScene, SceneLoader::SceneLoadingStyle::Blank,
                      false);
    Steps(2);
    EXPECT_EQ(EventsFrom(from), (Strings{"f32 loaded Intro", "f32 SceneLoaded", "f33 loaded Game_Memory",
                                         "f33 SceneLoaded", "f33 InitGame Memory_Animals", "f33 GameSetupDone",
                                         "f33 GameSceneLoaded Game_Memory Memory_Animals",
                                         "f33 NavigationStateChanged 4", "f33 navigated to Game"}));
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();

    // Once handled, later loads are not the game's any more.
    SceneLoader::Load("Intro", SceneLoader::SceneLoadingMode::AdditiveScene, SceneLoader::SceneLoadingStyle::Blank,
                      false);
    // Counted over the whole history: the second Intro load must not be taken for the game's
    // arrival again.
    EXPECT_EQ(CountOf(recorder.events, "GameSceneLoaded Game_Memory Memory_Animals"), 1u);
}

TEST_F(AppFixture, AGameWithoutDesignsIsStillSetUpAndTheErrorIsLogged) {
    StartUp();
    // The id names an existing scene but there are no designs, so the load succeeds and just the
    // selection finds nothing.
    auto info = std::make_shared<Quillet::GameInfo>();
    info->id = GAME;
    gameService.GameSetupDone.Add(&info, [this] { recorder.Record("setup without design"); });
    // The lines recorded for this event elsewhere end in a design name, which this game lacks, so
    // the listener registered under the fixture is taken off first.
    sceneService.GameSceneLoaded().Remove(this);
    sceneService.LoadGameScene(info, false);
    Steps(2);
    EXPECT_EQ(CountOf(recorder.events, " setup without design"), 1u);
    EXPECT_FALSE(info->SelectedGraphicDesign.has_value());
    EXPECT_TRUE(log.Contains("SceneService: the game \"Game_Memory\" has no graphic design", Engine::LogLevel::Error));
}

TEST_F(AppFixture, AGameCalledOffWhileItLoadsIsUnloadedWhenItArrivesAndTheNextLoadIsSetUpOnce) {
    StartUp();
    auto info = CatalogueRecord(GAME);
    // Both rounds use the same info and follow each other, so anything left behind by the first
    // would disturb the second.
    for (bool loadingScreen : {false, true}) {
        SCOPED_TRACE(loadingScreen);
        const std::size_t from = recorder.events.size();
        sceneService.LoadGameScene(info, loadingScreen);
        // Without a loading screen the scene arrives in the next frame; with one, call it off during the fade-in.
        Steps(loadingScreen ? 2 : 0);
        sceneService.UnloadGame();
        EXPECT_EQ(appInfo.CurrentGameInfo(), nullptr);
        Steps(20);
        EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"});
        EXPECT_EQ(CountOf(EventsFrom(from), "GameSceneLoaded Game_Memory Memory_Animals"), 0u);
        // The loading screen is still taken down once, though the game never reports that it is
        // ready.
        EXPECT_EQ(CountOf(EventsFrom(from), "SceneLoaderRemoved"), loadingScreen ? 1u : 0u);
    }
    const std::size_t from = recorder.events.size();
    sceneService.LoadGameScene(info, false);
    Steps(3);
    // A handler left over from a called-off load would push these counts above one.
    EXPECT_EQ(CountOf(EventsFrom(from), "GameSceneLoaded Game_Memory Memory_Animals"), 1u);
    EXPECT_EQ(CountOf(EventsFrom(from), "InitGame Memory_Animals"), 1u);
    EXPECT_EQ(LoadedScenes(), (Strings{"MainMenu", GAME}));
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

TEST_F(AppFixture, TwoRestartsInOneFrameLoadTheGameOnce) {
    StartUp();
    sceneService.LoadGameScene(CatalogueRecord(GAME), false);
    ASSERT_TRUE(app.RunUntil([this] { return game && LoadedScenes().size() == 2; }, 5.0));
    const std::size_t from = recorder.events.size();
    // Both calls come before a frame has run, so the second finds the first still pending and must
    // not add another load.
    gameService.Restart();
    gameService.Restart();
    Steps(3);
    EXPECT_EQ(CountOf(EventsFrom(from), " loaded Game_Memory"), 1u);
    EXPECT_EQ(CountOf(EventsFrom(from), "InitGame Memory_Animals"), 1u);
    EXPECT_EQ(LoadedScenes(), (Strings{"MainMenu", GAME}));
    EXPECT_TRUE(game);
    EXPECT_EQ(sceneService.CurrentScene(), GAME);
}

TEST_F(AppFixture, AGameLoadIsRefusedWhileAnotherIsLoadedOrWhenItsSceneIsMissing) {
    StartUp();
    auto info = CatalogueRecord(GAME);
    // A copy keeps the designs and changes the id alone, so the missing scene is the sole reason
    // for the refusal.
    auto missing = std::make_shared<Quillet::GameInfo>(*info);
    missing->id = "Game_Missing";
    sceneService.LoadGameScene(missing, true);
    EXPECT_TRUE(log.Contains("SceneService: the game \"Game_Missing\" has no scene", Engine::LogLevel::Error));
    EXPECT_EQ(appInfo.CurrentGameInfo(), nullptr);
    EXPECT_EQ(SceneLoader::Instance(), nullptr) << "no loading screen for it";

    sceneService.LoadGameScene(info, false);
    // Meets the first load still pending, whereas the call after the steps meets the scene already
    // loaded. The log texts below tell the two refusals apart.
    sceneService.LoadGameScene(info, false);
    Steps(3);
    sceneService.LoadGameScene(info, false);
    Steps(3);
    EXPECT_EQ(CountOf(recorder.events, "GameSceneLoaded Game_Memory Memory_Animals"), 1u);
    EXPECT_EQ(LoadedScenes(), (Strings{"MainMenu", GAME}));
    EXPECT_TRUE(log.Contains("SceneService: \"Game_Memory\" is not loaded; \"Game_Memory\" is still on its way",
                             Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"Game_Memory\" is still loaded", Engine::LogLevel::Error));
}

}

}
