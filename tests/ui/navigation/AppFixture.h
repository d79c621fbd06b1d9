/*
 * Runs the app's scene and navigation services in a headless application, with small test screens
 * in place of the real ones, and writes what happens into one list. Test views and the game reach
 * that list through a static pointer, while services, scenes and the loader reach it through
 * handlers added in SetUp. StartUp follows the real path: the intro waits, asks the scene service
 * for the menu, and the loading scene covers the change. A test then steps frames, calls a service
 * and compares the new entries. Since much of the state is static, SetUp resets it before wiring
 * and TearDown resets it again.
 */
#pragma once

#include "core/AppInfoService.h"
#include "core/AppNavViews.h"
#include "core/BasicGameController.h"
#include "core/DialogService.h"
#include "core/DialogViews.h"
#include "core/GameService.h"
#include "core/MainInstaller.h"
#include "core/NavigationService.h"
#include "core/SceneService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/Waits.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "library/ioc/Container.h"
#include "library/ioc/Controller.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/controller/INavigationAware.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"
#include "navigation/scenes/SceneLoader.h"
#include "ui/navigation/PuzzleNavView.h"
#include "ui/navigation/PuzzleOverviewNavView.h"
#include "ui/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace AppTest {

using Brambly::Library::IoC::Container;
using Brambly::Library::Navigation::NavigationBag;
using Brambly::Library::Navigation::NavigationController;
using Brambly::Library::Navigation::NavigationScreen;
using Brambly::Library::SceneManagement::SceneLoader;
using Quillet::Services::NavigationService;
using State = NavigationService::NavigationState;
using Strings = std::vector<std::string>;

// Where every part of a run writes what happened, with the frame it happened in.
struct Recorder {
    // Entries stand in the order they happened and start with the frame number, so comparing two
    // lists checks order and timing together.
    std::vector<std::string> events;
    void Record(const std::string& what) {
        // In frame 6, "navigated to About" is stored as "f6 navigated to About".
        events.push_back("f" + std::to_string(Engine::Time::frameCount()) + " " + what);
    }
    // Matches a whole entry, frame prefix included: "navigated to About" alone does not find "f6
    // navigated to About".
    bool Has(const std::string& what) const { return std::find(events.begin(), events.end(), what) != events.end(); }
};

// Returns a reference so that the fixture can set the pointer. The static inside an inline
// function is one object for every source file that includes this header.
inline Recorder*& CurrentRecorder() {
    static Recorder* recorder = nullptr;
    return recorder;
}

inline void Record(const std::string& what) {
    // Outside a fixture's run the pointer is null and the report is dropped, so a component may
    // outlive the recorder.
    if (Recorder* r = CurrentRecorder()) r->Record(what);
}

// A screen view carrying one of the app's view markers (or none); it reports when its screen is navigated to.
template <class... Markers>
class TestView : public Engine::Component, public Markers..., public Brambly::Library::Navigation::INavigationAware {
public:
    // The object's name identifies the screen, so the names passed to AddScreen are the ones tests
    // expect in the entries. The other three callbacks stay silent to keep it at one entry per
    // call.
    void OnNavigatedTo(NavigationBag) override { Record("navigated to " + gameObject().name()); }
    void OnNavigatedToComplete(NavigationBag) override {}
    void OnNavigatedFrom(NavigationBag) override {}
    void OnNavigatedFromComplete(NavigationBag) override {}
};

// A class of its own instead of an alias like the views below, because this interface also brings
// ShowDialog to override.
class DifficultyView : public TestView<>, public Quillet::Services::IDifficultyDialogView {
public:
    void ShowDialog(std::shared_ptr<Quillet::GameInfo>) override {}
};

using GradeView = TestView<Quillet::Services::IGradeSelectionNavView>;
using GameSelectionView = TestView<Quillet::Services::IGameSelectionNavView>;
using GameView = TestView<Quillet::Services::IGameNavView>;
using AboutView = TestView<Quillet::Services::IAboutNavView>;
using HighscoreView = TestView<Quillet::Services::IHighscoreOverviewNavView>;
using PlainView = TestView<>;

// A game that reports itself initialised only when the test says so.
class SlowGame : public Quillet::Games::BasicGameController {
public:
    void InitGame(std::shared_ptr<Quillet::GameInfo> info) override {
        // Recorded before the base class runs, so this entry precedes whatever the base call sets
        // off, and before info is moved from. A missing record or design is written as "-".
        Record("InitGame " +
               (info && info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string("-")));
        BasicGameController::InitGame(std::move(info));
    }
    void FinishSetUp() {
        InitGameFinished();
        gamePendingStartEvent.Invoke();
    }
};

// Waits two seconds of game time, then asks for the main menu.
class IntroStub : public Engine::Component {
public:
    // Has to be called before the wait in HandOver ends, as the pointer is used there without a
    // check.
    void Construct(Quillet::Services::SceneService& scenes) { _scenes = &scenes; }

protected:
    void Start() override { StartRoutine(HandOver()); }

private:
    Engine::Routine HandOver() {
        // At the fixture's 0.1 s per frame this takes about 20 steps, well inside the 10 s that
        // StartUp allows.
        co_await Engine::WaitSeconds(2.0);
        _scenes->LoadMainMenu();
    }
    Quillet::Services::SceneService* _scenes = nullptr;
};

// Builds one screen below the parent and appends its view to the list that the registry receives
// later. The view sits on the same object as the NavigationScreen, so a caller gets from one to
// the other with GetComponent.
template <class View>
View* AddScreen(Engine::GameObject& parent, const char* name, std::vector<Engine::Ref<Engine::Component>>& views) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::CanvasGroup>();
    object->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    object->AddComponent<NavigationScreen>();
    View* view = object->AddComponent<View>();
    views.emplace_back(view);
    return view;
}

// A main menu: a controller that starts on the grade selection, the screens the services look up, and the
// registry wiring.
inline void BuildTestMenu(Engine::Scene&) {
    Engine::GameObject* root = Engine::GameObject::Create("MainMenu");
    root->AddComponent<Engine::Canvas>();
    auto* controller = root->AddComponent<NavigationController>();
    std::vector<Engine::Ref<Engine::Component>> views;
    controller->startScreen = AddScreen<GradeView>(*root, "GradeSelection", views)->GetComponent<NavigationScreen>();
    AddScreen<GameSelectionView>(*root, "GameSelection", views);
    AddScreen<GameView>(*root, "Game", views);
    AddScreen<AboutView>(*root, "About", views);
    AddScreen<HighscoreView>(*root, "Highscores", views);
    AddScreen<Quillet::Services::PuzzleOverviewNavView>(*root, "PuzzleOverview", views);
    AddScreen<Quillet::Services::PuzzleNavView>(*root, "Puzzle", views);
    AddScreen<PlainView>(*root, "Other", views);
    AddScreen<DifficultyView>(*root, "Difficulty", views);
    auto* registry =
        Engine::GameObject::Create("Registry")->AddComponent<Brambly::Library::IoC::Controller<NavigationScreen>>();
    // These fields are filled while the scene is being built. Registration is done by the time
    // LoadScene returns, since tests resolve the controller right after it without stepping a
    // frame.
    registry->componentsToRegister.emplace_back(controller);
    registry->navigationViews = views;
}

// The app's services wired as at start-up, over frames of 0.1 s, with small "Intro", "MainMenu" and game
// scenes and the real loading scene.
class AppFixture : public ::testing::Test {
protected:
    // Ten steps make one second of app time.
    static constexpr double FRAME = 0.1;
    static constexpr const char* GAME = "Game_Memory";

    void SetUp() override {
        // Set first, so that nothing reported during the set-up below is lost.
        CurrentRecorder() = &recorder;
        // Read before SetRoot replaces it, because TearDown puts this value back.
        _previousRoot = Engine::Assets::Main().Root();
        Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_SOURCE_DIR) / "assets");
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
        SceneLoader::ResetClassState();
        Container::Reset();
        Engine::Time::SetTimeScale(1.0f);

        // The order matters: the installer gets its services and the container its store and audio
        // before Install runs. The scene service is injected from the filled container, and the
        // navigation service joins the frame loop last. If Install or the injection fails, the
        // ASSERT leaves SetUp and the scenes below are not registered.
        installer.SetSceneService(sceneService);
        installer.SetNavigationService(navService);
        app.Services().Bind(store);
        app.Services().Bind(audio);
        ASSERT_TRUE(installer.Install(app.Services()));
        ASSERT_TRUE(Engine::InjectConstruct(sceneService, &app.Services()));
        navService.AttachTo(app);

        app.Scenes().RegisterScene(
            "Intro", [](Engine::Scene&) { Engine::GameObject::Create("Intro")->AddComponent<IntroStub>(); });
        app.Scenes().RegisterScene("MainMenu", BuildTestMenu);
        // The builder runs at each load of the scene, so the game member refers to the latest
        // controller and is empty until the first load.
        app.Scenes().RegisterScene(GAME, [this](Engine::Scene&) {
            Engine::GameObject::Create("Background");
            game = Engine::GameObject::Create("Controller")->AddComponent<SlowGame>();
        });
        Quillet::UI::RegisterLoadingScene(app.Scenes());

        app.Scenes().sceneLoaded.Add(
            this, [this](Engine::Scene& s, Engine::LoadSceneMode) { recorder.Record("loaded " + s.name()); });
        app.Scenes().sceneUnloaded.Add(this, [this](Engine::Scene& s) { recorder.Record("unloaded " + s.name()); });
        SceneLoader::SceneLoaded().Add(this, [this] { recorder.Record("SceneLoaded"); });
        SceneLoader::SceneLoaderRemoved().Add(this, [this] { recorder.Record("SceneLoaderRemoved"); });
        // The state is written as its number: About gives "NavigationStateInitialized 6".
        navService.NavigationStateInitialized.Add(this, [this] {
            recorder.Record("NavigationStateInitialized " +
                            std::to_string(static_cast<int>(navService.CurrentNavigationState())));
        });
        navService.NavigationStateChanged.Add(this, [this] {
            recorder.Record("NavigationStateChanged " +
                            std::to_string(static_cast<int>(navService.CurrentNavigationState())));
        });
        // Expects a record with a chosen design, unlike SlowGame::InitGame, which also copes with
        // neither.
        sceneService.GameSceneLoaded().Add(this, [this](Engine::Scene& scene, std::shared_ptr<Quillet::GameInfo> info) {
            recorder.Record("GameSceneLoaded " + scene.name() + " " + info->SelectedGraphicDesign.value().id);
        });
        gameService.GameSetupDone.Add(this, [this] { recorder.Record("GameSetupDone"); });
        // The shared test catalogue has deliberate faults of its own.
        log.Clear();
    }

    void TearDown() override {
        SceneLoader::ResetClassState();
        Container::Reset();
        Engine::Assets::Main().SetRoot(_previousRoot);
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
        // Members are destroyed in reverse order, so the recorder goes before the app that owns
        // the screens. The pointer has to be null by then.
        CurrentRecorder() = nullptr;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) app.Step();
    }

    // From the intro to the main menu with the loading screen gone.
    void StartUp() {
        app.Scenes().LoadScene("Intro");
        // The menu must be the sole scene left, so the wait goes on while the intro or the loading
        // scene is still listed. A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_TRUE(app.RunUntil([this] { return LoadedScenes() == Strings{"MainMenu"}; }, 10.0));
    }

    Strings LoadedScenes() {
        Strings names;
        for (int i = 0; i < app.Scenes().sceneCount(); ++i) names.push_back(app.Scenes().GetSceneAt(i).name());
        return names;
    }

    // Returns the first record with this id, or null when the catalogue has none.
    std::shared_ptr<Quillet::GameInfo> CatalogueRecord(const std::string& id) const {
        for (const auto& info : appInfo.GameInfoList())
            if (info->id == id) return info;
        return nullptr;
    }

    // Takes the event count noted before an action and returns what was added since. The index may
    // equal the size, which gives an empty list, but must not exceed it.
    Strings EventsFrom(std::size_t index) const {
        return Strings(recorder.events.begin() + static_cast<long>(index), recorder.events.end());
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    Recorder recorder;
    Engine::KeyValueStore store;
    Engine::AudioManager audio;
    // Separate from the main assets: game records come from the test catalogue, while the main
    // root points at the source tree.
    Engine::Assets catalogue{std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "catalogue"};
    Quillet::Services::AppInfoService appInfo{store, catalogue};
    Quillet::Services::DialogService dialogService;
    // The game service lets go of the scene service, and that of the navigation service, when destroyed.
    NavigationService navService;
    Quillet::Services::SceneService sceneService;
    Quillet::Services::GameService gameService;
    Quillet::Services::MainInstaller installer{appInfo, dialogService, gameService};
    Engine::Ref<SlowGame> game;

private:
    std::filesystem::path _previousRoot;
};

}
