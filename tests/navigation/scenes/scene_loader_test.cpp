/*
 * Steps a headless application through scene loads and unloads and checks which events occur in
 * which frame. The fixture registers small scenes plus a "Loading" scene that holds the
 * SceneLoader and, if wanted, a fading panel. Engine events, loader events and panel completions
 * all go into one list, stamped with the frame number, so a comparison covers both order and
 * timing. Loader and restorer keep class-wide state, which is reset around each test. The last
 * tests use a key-value store to remember a scene and reopen it.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/scenes/SceneLoader.h"
#include "navigation/scenes/SceneRestorer.h"
#include "navigation/scenes/SceneSaver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Brambly::Library::Navigation::PanelFadeAlpha;
using Brambly::Library::SceneManagement::SceneLoader;
using Brambly::Library::SceneManagement::SceneRestorer;
using Brambly::Library::SceneManagement::SceneSaver;
using Mode = SceneLoader::SceneLoadingMode;
using Style = SceneLoader::SceneLoadingStyle;
using LoadingMode = SceneLoader::LoadingMode;

namespace {

// Frames of 0.1 s: the loading panel's 0.4 s fade takes four frames.
constexpr double FRAME = 0.1;

class SceneLoaderTest : public ::testing::Test {
protected:
    // Class state is reset before the application exists and before handlers are added, so a test
    // starts without a leftover request. The scene builders and handlers must be registered before
    // any test loads a scene.
    void SetUp() override {
        _previousRoot = Engine::Assets::Main().Root();
        Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_SOURCE_DIR) / "assets");
        SceneLoader::ResetClassState();
        SceneRestorer::ResetSceneRestored();
        app = std::make_unique<Engine::Application>(Engine::ApplicationOptions::Headless(FRAME));
        app->Services().Bind(store);
        // Each plain scene holds just one named root object. The lambda copies the name pointer,
        // which refers to a string literal and so outlives the loop.
        for (const char* name : {"Intro", "MainMenu", "Game_Test"})
            app->Scenes().RegisterScene(
                name, [name](Engine::Scene&) { Engine::GameObject::Create(std::string(name) + "Root"); });
        // The builder runs at each load of the scene, not here, so a test can still change
        // loadingSceneHasPanel after SetUp.
        app->Scenes().RegisterScene("Loading", [this](Engine::Scene&) { BuildLoadingScene(); });
        app->Scenes().sceneLoaded.Add(this, [this](Engine::Scene& s, Engine::LoadSceneMode) {
            Record("loaded " + s.name());
            if (s.name() == "Loading") WatchPanel();
        });
        app->Scenes().sceneUnloaded.Add(this, [this](Engine::Scene& s) { Record("unloaded " + s.name()); });
        SceneLoader::SceneLoaded().Add(this, [this] { Record("SceneLoaded"); });
        SceneLoader::SceneUnloaded().Add(this, [this](std::string name) { Record("SceneUnloaded " + name); });
        SceneLoader::SceneLoaderRemoved().Add(this, [this] { Record("SceneLoaderRemoved"); });
    }
    void TearDown() override {
        // The static state would outlive this application, so it is reset here while the
        // application still exists, and the asset root is put back last.
        SceneLoader::ResetClassState();
        SceneRestorer::ResetSceneRestored();
        app.reset();
        Engine::Assets::Main().SetRoot(_previousRoot);
    }

    void BuildLoadingScene() {
        Engine::GameObject* root = Engine::GameObject::Create("SceneLoader");
        SceneLoader* loader = root->AddComponent<SceneLoader>();
        // Without a panel the loader never gets SetPanel, which is the condition the fallback
        // tests need.
        if (!loadingSceneHasPanel) return;
        Engine::GameObject* panelObject = Engine::GameObject::Create("LoadingPanel", *root);
        panelObject->AddComponent<Engine::CanvasGroup>();
        panel = panelObject->AddComponent<PanelFadeAlpha>();
        loader->SetPanel(panel.Get());
    }

    // From the moment the loading scene is there, after its objects woke up.
    void WatchPanel() {
        if (!panel) return;
        panel->ShowCompleted().Add(this, [this] { Record("panel shown"); });
        panel->HideCompleted().Add(this, [this] { Record("panel hidden"); });
    }

    // Produces entries such as "f8 loaded MainMenu". Events raised before the first step carry f0,
    // and those raised during that step carry f1.
    void Record(const std::string& what) {
        events.push_back("f" + std::to_string(Engine::Time::frameCount()) + " " + what);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) app->Step();
    }

    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> names;
        for (int i = 0; i < app->Scenes().sceneCount(); ++i) names.push_back(app->Scenes().GetSceneAt(i).name());
        return names;
    }

    // An unload takes effect in a later frame, so each request is followed by a step. Without it,
    // the scene count would not fall and the loop would not end.
    void UnloadAll() {
        while (app->Scenes().sceneCount() > 0) {
            app->Scenes().UnloadSceneAsync(app->Scenes().GetSceneAt(0));
            Steps(1);
        }
    }

    // The value -1 lies outside the alpha range, so a missing panel cannot pass for a fully hidden
    // one.
    float PanelAlpha() const { return panel ? panel->GetComponent<Engine::CanvasGroup>()->alpha() : -1.0f; }

    Engine::LogCapture log;
    // Declared before the application that it is bound to, so reverse destruction order lets the
    // store outlive it.
    Engine::KeyValueStore store;
    std::unique_ptr<Engine::Application> app;
    bool loadingSceneHasPanel = true;
    // Set whenever a loading scene with a panel is built, so after repeated loads it refers to the
    // latest one.
    Engine::Ref<PanelFadeAlpha> panel;
    std::vector<std::string> events;

private:
    std::filesystem::path _previousRoot;
};

using Strings = std::vector<std::string>;

TEST_F(SceneLoaderTest, BlankLoadRaisesSceneLoadedOnceForTheRequestedSceneInEveryMode) {
    struct Case {
        Mode mode;
        // True if the scene must be loaded in the frame of the request, as the two modes without
        // Async do.
        bool immediate;
        Strings loadedAfter;
    };
    const Case cases[] = {{Mode::SingleScene, true, {"Game_Test"}},
                          {Mode::SingleSceneAsync, false, {"Game_Test"}},
                          {Mode::AdditiveScene, true, {"Intro", "Game_Test"}},
                          {Mode::AdditiveSceneAsync, false, {"Intro", "Game_Test"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        app->Scenes().LoadScene("Intro");
        events.clear();
        // The trailing space matters in the prefix comparison below: "f1 " does not match an entry
        // of frame 12.
        const std::string requestFrame = "f" + std::to_string(Engine::Time::frameCount()) + " ";
        SceneLoader::Load("Game_Test", c.mode, Style::Blank, false);
        // Another scene loading first is not the requested one.
        app->Scenes().LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
        // This unload keeps the extra scene out of the final list; in the additive modes only
        // Intro and Game_Test remain.
        app->Scenes().UnloadSceneAsync("MainMenu");
        Steps(3);
        const auto count = std::count_if(events.begin(), events.end(),
                                         [](const std::string& e) { return e.ends_with(" SceneLoaded"); });
        EXPECT_EQ(count, 1);
        const auto loaded = std::find_if(events.begin(), events.end(),
                                         [](const std::string& e) { return e.ends_with("loaded Game_Test"); });
        ASSERT_NE(loaded, events.end());
        // The entry right after the engine's load must be SceneLoaded with the same frame number,
        // so no frame or other event may come between them.
        EXPECT_EQ(*std::next(loaded), loaded->substr(0, loaded->find(' ')) + " SceneLoaded");
        EXPECT_EQ(c.immediate, loaded->starts_with(requestFrame)) << *loaded;
        // A blank load leaves no pending name behind.
        EXPECT_EQ(SceneLoader::SceneNameToLoad(), "");
        Strings scenes = LoadedScenes();
        EXPECT_EQ(scenes, c.loadedAfter);
        UnloadAll();
    }
}

// Game_Test is requested twice, and each request must get its own SceneLoaded, in request order.
// The unregistered scene logs an error and raises nothing, without disturbing the three loads that
// are still waiting.
TEST_F(SceneLoaderTest, BlankLoadsInFlightEachAnswerTheirOwnRequest) {
    SceneLoader::Load("Game_Test", Mode::AdditiveSceneAsync, Style::Blank, false);
    SceneLoader::Load("MainMenu", Mode::AdditiveSceneAsync, Style::Blank, false);
    SceneLoader::Load("Game_Test", Mode::AdditiveSceneAsync, Style::Blank, false);
    SceneLoader::Load("Unknown", Mode::AdditiveScene, Style::Blank, false);
    Steps(3);
    EXPECT_EQ(events, (Strings{"f1 loaded Game_Test", "f1 SceneLoaded", "f1 loaded MainMenu", "f1 SceneLoaded",
                               "f1 loaded Game_Test", "f1 SceneLoaded"}));
    EXPECT_TRUE(log.Contains("Scene 'Unknown' cannot be loaded", Engine::LogLevel::Error));
}

TEST_F(SceneLoaderTest, AnimatedAdditiveLoadShowsThePanelLoadsBehindItAndWaitsForRemoval) {
    app->Scenes().LoadScene("Intro");
    Steps(1);
    events.clear();
    // The last argument, false, leaves the loading screen up after the load until
    // RemoveSceneLoader is called.
    SceneLoader::Load("MainMenu", Mode::AdditiveSceneAsync, Style::LoadingScreenWithShowHideAnimation, false);
    EXPECT_EQ(SceneLoader::SceneNameToLoad(), "MainMenu");
    ASSERT_NE(SceneLoader::Instance(), nullptr);
    Steps(1);
    EXPECT_EQ(PanelAlpha(), 0.0f) << "the panel starts hidden, then fades in";
    Steps(12);
    // The loading scene appears in the request frame, f1. One frame later the panel is hidden at
    // once, its fade ends four frames on, at f6, and only then does the target load.
    EXPECT_EQ(events, (Strings{"f1 loaded Loading", "f2 panel hidden", "f6 panel shown", "f8 loaded MainMenu",
                               "f8 SceneLoaded"}));
    EXPECT_EQ(LoadedScenes(), (Strings{"Intro", "Loading", "MainMenu"}));
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);

    events.clear();
    SceneLoader::RemoveSceneLoader();
    EXPECT_TRUE(events.empty()) << "the loading screen animates out first";
    Steps(6);
    // Thirteen steps after the request the frame is 14; the fade-out ends four frames later, at
    // f18, and the loading scene goes one frame after that.
    EXPECT_EQ(events, (Strings{"f18 panel hidden", "f18 SceneLoaderRemoved", "f19 unloaded Loading"}));
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    EXPECT_EQ(LoadedScenes(), (Strings{"Intro", "MainMenu"}));
}

TEST_F(SceneLoaderTest, ASecondRequestWhileTheLoadingScreenIsBusyIsRefusedAndBlankOnesLeaveItAlone) {
    app->Scenes().LoadScene("Intro");
    Steps(1);
    events.clear();
    SceneLoader::Load("MainMenu", Mode::AdditiveSceneAsync, Style::LoadingScreenWithShowHideAnimation, false);
    // Both further requests need the loading screen, which holds one request at a time. They are
    // refused with an error and not queued, and the name of the pending load stays as it was.
    SceneLoader::Load("Game_Test", Mode::AdditiveSceneAsync, Style::LoadingScreenWithShowHideAnimation, false);
    SceneLoader::Unload("Intro", Style::LoadingScreenHardSwitch, true);
    EXPECT_TRUE(
        log.Contains("SceneLoader: the request for \"Game_Test\" is refused; the loading screen is still busy "
                     "with \"MainMenu\"",
                     Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("the request for \"Intro\" is refused", Engine::LogLevel::Error));
    Steps(2);
    // Blank requests during the fade-in neither clear nor replace the pending load.
    SceneLoader::Unload("Intro", Style::Blank, true);
    SceneLoader::Load("Game_Test", Mode::AdditiveSceneAsync, Style::Blank, false);
    EXPECT_EQ(SceneLoader::SceneNameToLoad(), "MainMenu");
    Steps(10);
    // Loading and MainMenu each appear once, so the refused requests left nothing behind. The
    // blank unload and load finish at f4, in the middle of the fade that ends at f6.
    EXPECT_EQ(events, (Strings{"f1 loaded Loading", "f2 panel hidden", "f4 unloaded Intro", "f4 SceneUnloaded Intro",
                               "f4 loaded Game_Test", "f4 SceneLoaded", "f6 panel shown", "f8 loaded MainMenu",
                               "f8 SceneLoaded"}));
    EXPECT_FALSE(log.Contains("cannot be loaded", Engine::LogLevel::Error));

    SceneLoader::RemoveSceneLoader();
    Steps(6);
    EXPECT_EQ(LoadedScenes(), (Strings{"Game_Test", "MainMenu"})) << "one loading screen, and it is gone";
    log.Clear();
    // The last argument, true, makes the screen remove itself. Sixteen steps cover the fade-in,
    // the load, the fade-out and the unload.
    SceneLoader::Load("Intro", Mode::AdditiveSceneAsync, Style::LoadingScreenWithShowHideAnimation, true);
    Steps(16);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << "once done, the loading screen takes the next request";
    EXPECT_EQ(LoadedScenes(), (Strings{"Game_Test", "MainMenu", "Intro"}));
}

TEST_F(SceneLoaderTest, AnimatedSingleLoadUnloadsEveryOtherSceneThenAddsTheTargetAndRemovesItself) {
    app->Scenes().LoadScene("Intro");
    app->Scenes().LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
    events.clear();
    SceneLoader::Load("Game_Test", Mode::SingleScene, Style::LoadingScreenWithShowHideAnimation, true);
    Steps(20);
    // The loading scene is added beside the old ones, so they stay until the panel covers them at
    // f5. They then go one per frame, last loaded first, and the target follows at f8. Four more
    // frames of fading lead to f12.
    EXPECT_EQ(events, (Strings{"f0 loaded Loading", "f1 panel hidden", "f5 panel shown", "f6 unloaded MainMenu",
                               "f7 unloaded Intro", "f8 loaded Game_Test", "f8 SceneLoaded", "f12 panel hidden",
                               "f12 SceneLoaderRemoved", "f13 unloaded Loading"}));
    EXPECT_EQ(LoadedScenes(), (Strings{"Game_Test"}));
}

TEST_F(SceneLoaderTest, HardSwitchSingleAsyncLoadFinishesAfterItsLoadReplacedTheLoadingScene) {
    app->Scenes().LoadScene("Intro");
    events.clear();
    SceneLoader::Load("Game_Test", Mode::SingleSceneAsync, Style::LoadingScreenHardSwitch, true);
    // In the hard-switch style the loading scene itself replaces what was loaded, so Intro is gone
    // before the first step.
    EXPECT_EQ(LoadedScenes(), (Strings{"Loading"}));
    Steps(1);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f) << "shown at once when the loader starts";
    Steps(4);
    // Loading Game_Test as a single scene unloads the scene that holds the loader. SceneLoaded and
    // SceneLoaderRemoved must still follow in f3, so finishing cannot depend on the loader's own
    // object staying alive.
    EXPECT_EQ(events, (Strings{"f0 unloaded Intro", "f0 loaded Loading", "f1 panel shown", "f3 unloaded Loading",
                               "f3 loaded Game_Test", "f3 SceneLoaded", "f3 SceneLoaderRemoved"}));
    EXPECT_EQ(LoadedScenes(), (Strings{"Game_Test"}));
}

TEST_F(SceneLoaderTest, AnimatedStyleWithoutPanelLogsAndFallsBackToTheHardSwitch) {
    struct Case {
        bool unload;
        const char* error;
    };
    const Case cases[] = {
        {false,
         "You tried to load a scene in animated style, but no panel for animation is defined! Fallback to "
         "SceneLoadingStyle.LoadingScreenHardSwitch will be used."},
        {true,
         "You tried to unload a scene in animated style, but no panel for animation is defined! Fallback to "
         "SceneLoadingStyle.LoadingScreenHardSwitch will be used."}};
    // Must be set before the first request, because the loading scene is built during that
    // request.
    loadingSceneHasPanel = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unload);
        log.Clear();
        events.clear();
        app->Scenes().LoadScene("Intro");
        if (c.unload)
            SceneLoader::Unload("Intro", Style::LoadingScreenWithShowHideAnimation, true);
        else
            SceneLoader::Load("Game_Test", Mode::AdditiveScene, Style::LoadingScreenWithShowHideAnimation, true);
        Steps(4);
        ASSERT_EQ(log.Lines(Engine::LogLevel::Error), Strings{c.error});
        // The fallback replaces the stored style as well, so LoadingStyle reports the hard switch
        // after an animated request.
        EXPECT_EQ(SceneLoader::LoadingStyle(), Style::LoadingScreenHardSwitch);
        // The frame is computed because the second case starts at a later frame than the first.
        // The removal falls in the third of the four steps: from f0, the count ends at 4 and the
        // entry carries f3.
        EXPECT_EQ(events.back(), "f" + std::to_string(Engine::Time::frameCount() - 1) + " unloaded Loading");
        // Intro survives the load case because the loading scene was added in the animated way
        // before the missing panel was noticed. A hard switch requested from the start would have
        // replaced Intro.
        EXPECT_EQ(LoadedScenes(), (c.unload ? Strings{} : Strings{"Intro", "Game_Test"}));
        UnloadAll();
    }
}

TEST_F(SceneLoaderTest, UnloadBehindTheLoadingScreenAndItsFailures) {
    app->Scenes().LoadScene("Intro");
    app->Scenes().LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
    Steps(1);

    events.clear();
    SceneLoader::Unload("Game_Test", Style::LoadingScreenHardSwitch, true);
    SceneLoader::Unload("Game_Test", Style::Blank, true);
    Steps(3);
    EXPECT_TRUE(events.empty()) << "a scene that is not loaded: nothing happens";

    SceneLoader::Unload("MainMenu", Style::LoadingScreenWithShowHideAnimation, false);
    EXPECT_EQ(SceneLoader::SceneNameToUnload(), "MainMenu");
    Steps(10);
    // The four idle steps so far make this f4. The fade runs from f5 to f9, and the scene is
    // unloaded one frame after the panel covers the screen.
    EXPECT_EQ(events, (Strings{"f4 loaded Loading", "f5 panel hidden", "f9 panel shown", "f10 unloaded MainMenu",
                               "f10 SceneUnloaded MainMenu"}));
    // The request was made without automatic removal, so the screen must be taken away before the
    // next request can use it.
    SceneLoader::RemoveSceneLoader();
    Steps(6);

    // Loading the hard-switch loading scene replaces the scene to unload: the refused unload completes at once.
    events.clear();
    SceneLoader::Unload("Intro", Style::LoadingScreenHardSwitch, true);
    Steps(3);
    // Ten steps plus six lead from f4 to f20. Intro disappears with the switch itself, so the
    // loader's own unload at f21 finds nothing, logs a warning and still raises SceneUnloaded, so
    // that a caller waiting for it is not left hanging.
    EXPECT_EQ(events, (Strings{"f20 unloaded Intro", "f20 loaded Loading", "f21 panel shown", "f21 SceneUnloaded Intro",
                               "f21 SceneLoaderRemoved", "f22 unloaded Loading"}));
    EXPECT_TRUE(log.Contains("Scene 'Intro' cannot be unloaded: it is not loaded", Engine::LogLevel::Warning));
}

TEST_F(SceneLoaderTest, BlankUnloadReportsOnlyItsOwnScene) {
    app->Scenes().LoadScene("Intro");
    app->Scenes().LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
    events.clear();
    // This unload bypasses the loader. Both scenes leave in f1, but only the one requested through
    // the loader may raise SceneUnloaded.
    app->Scenes().UnloadSceneAsync("Intro");
    SceneLoader::Unload("MainMenu", Style::Blank, true);
    Steps(2);
    EXPECT_EQ(events, (Strings{"f1 unloaded Intro", "f1 unloaded MainMenu", "f1 SceneUnloaded MainMenu"}));
}

TEST_F(SceneLoaderTest, RemoveSceneLoaderRaisesAtOnceBeforeTheLoadingSceneIsGoneAndAgainWhenNothingIsLeft) {
    app->Scenes().LoadScene("Intro");
    SceneLoader::Load("MainMenu", Mode::AdditiveScene, Style::LoadingScreenHardSwitch, false);
    Steps(4);
    // Intro is missing because the hard switch replaced it, even though the target itself was
    // loaded additively.
    ASSERT_EQ(LoadedScenes(), (Strings{"Loading", "MainMenu"}));
    events.clear();
    SceneLoader::RemoveSceneLoader();
    // With this style the event is raised inside the call, a frame before the loading scene is
    // unloaded. A handler can therefore still find that scene.
    EXPECT_EQ(events, Strings{"f4 SceneLoaderRemoved"});
    EXPECT_NE(app->Scenes().GetSceneByName("Loading"), nullptr);
    Steps(1);
    EXPECT_EQ(events, (Strings{"f4 SceneLoaderRemoved", "f5 unloaded Loading"}));

    events.clear();
    log.Clear();
    // With no loader left, the call still raises its event and logs nothing, so repeated removal
    // is harmless to callers waiting for the event.
    SceneLoader::RemoveSceneLoader();
    Steps(2);
    EXPECT_EQ(events, Strings{"f5 SceneLoaderRemoved"});
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SceneLoaderTest, OlderFormFadesInUnloadsTheRestLoadsAddedAndFadesOutKeepingTheLoadingScene) {
    app->Scenes().LoadScene("Intro");
    events.clear();
    SceneLoader::LoadScene("Game_Test", true, LoadingMode::LoadingScreenFadeInAndOut);
    Steps(16);
    // The panel is shown at f4, one frame earlier than in the newer form, and the old scene leaves
    // in the same frame in which the target loads.
    EXPECT_EQ(events, (Strings{"f0 loaded Loading", "f1 panel hidden", "f4 panel shown", "f5 unloaded Intro",
                               "f5 loaded Game_Test", "f5 SceneLoaded", "f9 panel hidden", "f9 SceneLoaderRemoved"}));
    // SceneLoaderRemoved was raised although the loading scene is still loaded, so after this form
    // the event does not mean that the scene is gone.
    EXPECT_EQ(LoadedScenes(), (Strings{"Loading", "Game_Test"}));
}

TEST_F(SceneLoaderTest, OlderFormHardChangeAndFadeWithoutPanel) {
    loadingSceneHasPanel = false;
    for (LoadingMode mode : {LoadingMode::HardScreenChange, LoadingMode::LoadingScreenFadeInAndOut}) {
        SCOPED_TRACE(static_cast<int>(mode));
        log.Clear();
        app->Scenes().LoadScene("Intro");
        SceneLoader::LoadScene("Game_Test", true, mode);
        // Cleared after the request, so entries made during the call itself do not count.
        events.clear();
        Steps(2);
        // The load falls in the first of the two steps, so its frame is one less than the current
        // count.
        const std::string frame = "f" + std::to_string(Engine::Time::frameCount() - 1) + " ";
        ASSERT_GE(events.size(), 3u);
        // Only the last three entries are compared, since unloads may come before them.
        EXPECT_EQ(Strings(events.end() - 3, events.end()),
                  (Strings{frame + "loaded Game_Test", frame + "SceneLoaded", frame + "SceneLoaderRemoved"}));
        EXPECT_EQ(LoadedScenes(), Strings{"Game_Test"});
        // Both modes end alike, but the fade mode must also report the missing panel; the hard
        // change needs none and stays silent.
        EXPECT_EQ(log.Contains("You tried to load a scene in animated style, but no panel for animation is defined!",
                               Engine::LogLevel::Error),
                  mode == LoadingMode::LoadingScreenFadeInAndOut);
    }
    events.clear();
    // With false as second argument the scene is loaded directly within the call. Two modes of two
    // steps each make this f4.
    SceneLoader::LoadScene("Intro", false, LoadingMode::LoadingScreenFadeInAndOut);
    EXPECT_EQ(events, (Strings{"f4 unloaded Game_Test", "f4 loaded Intro"})) << "no loading scene, no loader events";
}

TEST_F(SceneLoaderTest, AnUnloadableTargetTakesTheLoadingScreenAwayInsteadOfLeavingItUp) {
    SceneLoader::Load("Unknown", Mode::AdditiveSceneAsync, Style::LoadingScreenWithShowHideAnimation, false);
    Steps(16);
    EXPECT_TRUE(log.Contains("SceneLoader: the scene \"Unknown\" could not be loaded; the loading screen is taken away",
                             Engine::LogLevel::Error));
    // The fade-in ends at f5 as usual. The failed load is noticed one frame later, and the
    // fade-out takes four frames to f10. The screen goes although automatic removal was not
    // requested, and no SceneLoaded is raised.
    EXPECT_EQ(events, (Strings{"f0 loaded Loading", "f1 panel hidden", "f5 panel shown", "f10 panel hidden",
                               "f10 SceneLoaderRemoved", "f11 unloaded Loading"}));
    EXPECT_EQ(LoadedScenes(), Strings{});
}

TEST_F(SceneLoaderTest, WithoutALoadingSceneTheRequestIsCarriedOutWithoutOne) {
    // Resetting first makes sure the old application is destroyed before the new one is built; a
    // plain assignment would have both alive for a moment.
    app.reset();
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions::Headless(FRAME));
    app->Scenes().RegisterScene("Game_Test", [](Engine::Scene&) {});
    SceneLoader::Load("Game_Test", Mode::AdditiveScene, Style::LoadingScreenHardSwitch, false);
    // The engine's own load is not listed because those handlers belonged to the replaced
    // application. The handlers on the loader's static events still record.
    EXPECT_EQ(events, Strings{"f0 SceneLoaded"});
    EXPECT_EQ(LoadedScenes(), Strings{"Game_Test"});
    EXPECT_TRUE(log.Contains(
        "SceneLoader: no scene \"Loading\" is registered; \"Game_Test\" is loaded without a loading screen",
        Engine::LogLevel::Error));
}

TEST_F(SceneLoaderTest, SaverRemembersTheActiveSceneAndRestorerReopensItOncePerRun) {
    app->Scenes().RegisterScene(
        "Saving", [](Engine::Scene&) { Engine::GameObject::Create("Saver")->AddComponent<SceneSaver>(); });
    // Returns a scene builder for a given default scene. The name is copied into the inner lambda,
    // since the builder runs long after this call has returned.
    auto restoring = [](const char* fallback) {
        return [fallback](Engine::Scene&) {
            Engine::GameObject::Create("Restorer")->AddComponent<SceneRestorer>()->SetDefaultSceneName(fallback);
        };
    };
    app->Scenes().LoadScene("Saving");
    Steps(1);
    EXPECT_EQ(store.GetString("lastLoadedSceneName"), "Saving");

    // Overwrites what the saver stored, so the restorer has a scene other than its default to
    // choose.
    store.SetString("lastLoadedSceneName", "Game_Test");
    app->Scenes().RegisterScene("Start", restoring("MainMenu"));
    app->Scenes().LoadScene("Start");
    Steps(4);
    EXPECT_EQ(LoadedScenes(), Strings{"Game_Test"});
    // This class-wide flag is what keeps the restorer in the next load of Start from acting again.
    EXPECT_TRUE(SceneRestorer::SceneRestored());

    app->Scenes().LoadScene("Start");
    Steps(4);
    EXPECT_EQ(LoadedScenes(), Strings{"Start"}) << "a second restorer in the same run does nothing";

    // A remembered scene the app no longer has gives way to the default.
    // A new run: nothing restored, no request left.
    SceneRestorer::ResetSceneRestored();
    SceneLoader::ResetClassState();
    // This name is not registered, so the default MainMenu given to the restorer must be opened in
    // its place.
    store.SetString("lastLoadedSceneName", "Game_Removed");
    app->Scenes().LoadScene("Start");
    Steps(4);
    EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"});
}

TEST_F(SceneLoaderTest, RestorerWaitsForAPendingLoad) {
    store.SetString("lastLoadedSceneName", "Game_Test");
    app->Scenes().RegisterScene(
        "Start", [](Engine::Scene&) { Engine::GameObject::Create("Restorer")->AddComponent<SceneRestorer>(); });
    // The restorer arrives inside a scene that the loader itself is opening, and without automatic
    // removal the loading screen stays up. Reopening Game_Test now would interfere with that
    // request, so six frames pass without it.
    SceneLoader::Load("Start", Mode::AdditiveScene, Style::LoadingScreenHardSwitch, false);
    Steps(6);
    EXPECT_EQ(LoadedScenes(), (Strings{"Loading", "Start"}));
    // The flag stays false, so the chance to restore has not been used up by the wait.
    EXPECT_FALSE(SceneRestorer::SceneRestored());
}

}
