/*
 * Owns the services an app run needs and connects them to the engine application. Construction
 * builds them in a fixed order, wires them together and binds them in the application's container;
 * destruction takes scene objects, screens and bindings away again before the services themselves
 * go. From there two ways lead into a game: StartApp loads the intro and lets the menus take over,
 * while StartRun goes straight into one game scene. Both need RegisterGames first for the game
 * scenes to exist. RunStarted and RunOver report the progress of a run from the game service.
 */
#include "app/Session.h"

#include "core/AndroidBackButtonService.h"
#include "core/AppInfoService.h"
#include "core/AppSettings.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/MainInstaller.h"
#include "core/NavigationService.h"
#include "core/SceneService.h"
#include "core/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "games/registry/GameRegistry.h"
#include "navigation/scenes/SceneLoader.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleScreens.h"
#include "results/HighscoreScreens.h"
#include "results/ResultScreen.h"
#include "ui/game/GameScreens.h"
#include "ui/intro/IntroScene.h"
#include "ui/menus/MainMenuScene.h"
#include "ui/scenes/LoadingScene.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Quillet::App {

namespace {

// Real seconds a game scene may take to load and be set up.
constexpr double LOAD_LIMIT = 30.0;

// The id alone is not enough, as a game may have separate records for different grades. The first
// match wins, and null means the game is not offered in that theme.
std::shared_ptr<GameInfo> FindRecord(const Services::AppInfoService& appInfo, const std::string& gameId, Theme theme) {
    for (const std::shared_ptr<GameInfo>& info : appInfo.GameInfoList())
        if (info->id == gameId && info->IsOfferedIn(theme)) return info;
    return nullptr;
}

// Held weakly: destroying one root may take others with it.
void DestroyRoots(Engine::Scene& scene) {
    // All roots are collected before the first one is destroyed, so the destroying loop does not
    // depend on the scene's own list while it changes.
    std::vector<Engine::Ref<Engine::GameObject>> roots;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root);
    for (const Engine::Ref<Engine::GameObject>& root : roots)
        if (Engine::GameObject* alive = root.Get()) Engine::Object::DestroyImmediate(alive);
}

}

// Members are made in this order and go in reverse: the game service unsubscribes from the scene service
// when it goes, and that one from the navigation service, so those two are made before it.
struct Session::Parts {
    // Empty paths select the default asset root and an in-memory store. A given sound backend wins
    // over the soundDevice flag, which is how a headless recording still gets its own backend
    // instead of the null one. The initialisers run in the order the members are declared below,
    // whatever order they are written in here.
    Parts(Engine::Application& app, const SessionOptions& options)
        : assets(options.assetsDir.empty() ? Engine::Assets::DefaultRoot() : options.assetsDir),
          store(options.storeFile.empty() ? Engine::KeyValueStore::IN_MEMORY : options.storeFile),
          audio(options.soundBackend  ? options.soundBackend()
                : options.soundDevice ? Engine::AudioBackend::CreateDevice()
                                      : Engine::AudioBackend::CreateNull()),
          appInfo(store, assets),
          puzzles(store, assets),
          installer(appInfo, dialogs, gameService) {
        // Textures and clips of an unloaded scene are let go unless something still holds them.
        assets.ReleaseAfterSceneUnloads(app);
        audio.LoadItems((assets.Root() / "Audio" / "AudioItems.json").string(), assets.Root().string());
        audio.AttachTo(app);
        audio.MakeMain();
        // The scene service is declared before appInfo, so it cannot be given a constructed one
        // any earlier than in this body.
        sceneService.Construct(navService, appInfo);
        // The installer gets its remaining services before the session's constructor calls
        // Install.
        installer.SetSceneService(sceneService);
        installer.SetNavigationService(navService);
        installer.SetBackButtonService(backButtons);
        navService.AttachTo(app);
        backButtons.AttachTo(app);
    }

    // Assets and store come first because appInfo and puzzles are constructed from them and must
    // be destroyed before them.
    Engine::Assets assets;
    Engine::KeyValueStore store;
    Engine::AudioManager audio;
    Services::AndroidBackButtonService backButtons;
    Services::NavigationService navService;
    Services::SceneService sceneService;
    Services::AppInfoService appInfo;
    Puzzle::PuzzleDataManager puzzles;
    Services::DialogService dialogs;
    Services::GameService gameService;
    Services::MainInstaller installer;
    // Screens for runs started without the menus; empty until the first StartRun and then kept for
    // the life of the session.
    Engine::Ref<Engine::GameObject> gameScreens;
    // The outcome of Install. When false the session still exists, but StartRun refuses to play.
    bool installed = false;
    // Set by StartApp; tells the destructor whether the objects in the application's scenes are
    // this session's to destroy.
    bool appStarted = false;
};

// The container is given the parts themselves and not copies, so every binding made here has to be
// taken back in the destructor. A failed install does not throw; callers learn of it through
// Ready.
Session::Session(Engine::Application& app, const SessionOptions& options)
    : _app(app), _parts(std::make_unique<Parts>(app, options)) {
    Engine::DiContainer& services = app.Services();
    services.Bind(_parts->assets);
    services.Bind(_parts->store);
    services.Bind(_parts->audio);
    services.Bind(_parts->puzzles);
    _parts->installed = _parts->installer.Install(services);
    // The application may outlive a session, so the loading scene can already be registered when
    // the next session is made.
    if (!app.Scenes().HasScene(Brambly::Library::SceneManagement::SceneLoader::LOADING_SCENE_NAME))
        UI::RegisterLoadingScene(app.Scenes());
}

Session::~Session() {
    // The listener added by StartApp refers to the parts, so it is removed before anything is torn
    // down; destroying the scenes' objects must not lead back into navigation.
    _app.Scenes().sceneUnloaded.Remove(this);
    // The app's scene objects hold this session's services: they go first.
    if (_parts->appStarted) {
        // Goes from the last scene to the first; the scene of kept objects is cleared separately
        // afterwards.
        for (int i = _app.Scenes().sceneCount() - 1; i >= 0; --i) DestroyRoots(_app.Scenes().GetSceneAt(i));
        DestroyRoots(_app.Scenes().keptObjectsScene());
    }
    // The screens listen to the game service, which goes with this object.
    if (_parts->gameScreens) Engine::Object::DestroyImmediate(_parts->gameScreens.Get());
    Engine::DiContainer& services = _app.Services();
    _parts->installer.Uninstall(services);
    // Unbinds only what still resolves to this session's own part. If another session has since
    // bound its services in the same application, those bindings stay. The three checks below
    // follow the same rule.
    if (services.TryResolve<Puzzle::PuzzleDataManager>() == &_parts->puzzles)
        services.Unbind<Puzzle::PuzzleDataManager>();
    if (services.TryResolve<Engine::AudioManager>() == &_parts->audio) services.Unbind<Engine::AudioManager>();
    if (services.TryResolve<Engine::KeyValueStore>() == &_parts->store) services.Unbind<Engine::KeyValueStore>();
    if (services.TryResolve<Engine::Assets>() == &_parts->assets) services.Unbind<Engine::Assets>();
}

bool Session::Ready() const { return _parts->installed; }

Engine::Assets& Session::Assets() { return _parts->assets; }

Engine::KeyValueStore& Session::Store() { return _parts->store; }

Engine::AudioManager& Session::Audio() { return _parts->audio; }

Services::AppInfoService& Session::AppInfo() { return _parts->appInfo; }

Puzzle::PuzzleDataManager& Session::Puzzles() { return _parts->puzzles; }

Services::SceneService& Session::SceneService() { return _parts->sceneService; }

Services::GameService& Session::GameService() { return _parts->gameService; }

Services::AndroidBackButtonService& Session::BackButtonService() { return _parts->backButtons; }

// Registers the scenes and the listener first and loads the intro last, so that everything is in
// place when the first scene comes up.
void Session::StartApp(const Brambly::Library::Build::AppSettingsValues& settings) {
    Parts& p = *_parts;
    p.appStarted = true;
    UI::RegisterIntroScene(_app.Scenes(), settings);
    UI::RegisterMainMenuScene(_app.Scenes(), {
                                                 Results::BuildHighscoreScreens,
                                                 Puzzle::BuildPuzzleScreens,
                                                 Results::BuildResultScreen,
                                             });
    // Capturing the parts by reference is sound because they live on the heap at a fixed address
    // until the session ends.
    _app.Scenes().sceneUnloaded.Add(this, [&p](Engine::Scene& scene) {
        // A game scene carries its game's catalogue id as its name, so menu and intro scenes do
        // not match. The state check below skips the navigation when something else has already
        // led away from the game.
        const bool gameScene = std::any_of(p.appInfo.GameInfoList().begin(), p.appInfo.GameInfoList().end(),
                                           [&scene](const auto& info) { return info->id == scene.name(); });
        // However the run ended, the child lands on the game selection.
        if (gameScene && p.navService.CurrentNavigationState() == Services::NavigationService::NavigationState::Game)
            p.navService.NavigateToGameSelection(true);
    });
    _app.Scenes().LoadScene(Services::SceneService::INTRO_SCENE);
}

// Has to run before StartRun, which turns down a game whose scene is not registered. The ids of
// games with their own motivation are handed over as one complete set and not game by game.
void Session::RegisterGames(const Games::GameRegistry& registry) {
    registry.RegisterScenes(_app.Scenes(), _parts->assets);
    std::set<std::string, std::less<>> ownMotivation;
    for (const Games::GameEntry& entry : registry.Entries())
        if (entry.playsOwnMotivation) ownMotivation.insert(entry.id);
    _parts->gameService.SetGamesWithOwnMotivation(std::move(ownMotivation));
}

// Returns an empty string on success and otherwise a message for the user. The requested game
// becomes the current one only after the record, its scene and its difficulty have all been found.
std::string Session::StartRun(const RunRequest& request) {
    Parts& p = *_parts;
    if (!p.installed) return "the game service could not be set up";
    // Theme values double as grade numbers. A grade the game is not offered in finds no record and
    // ends in the error below.
    const Theme theme = static_cast<Theme>(request.grade);
    std::shared_ptr<GameInfo> info = FindRecord(p.appInfo, request.gameId, theme);
    if (!info) return "the catalogue has no " + request.gameId + " for grade " + std::to_string(request.grade);
    if (!_app.Scenes().HasScene(request.gameId)) return "no scene is registered for " + request.gameId;
    info->SelectedDifficulty = info->GetGameDifficultyById(request.difficulty);
    if (!info->SelectedDifficulty) return request.gameId + " has no difficulty " + std::to_string(request.difficulty);
    info->CurrentTheme = theme;
    p.appInfo.SetCurrentGameInfo(info);

    // The grade of the run is the app's grade while it lasts: its result, rewards and dots belong there.
    p.appInfo.SetCurrentTheme(theme);
    // Made once and reused by later runs, so starting several games in one session does not stack
    // up result screens.
    if (!p.gameScreens) p.gameScreens = UI::CreateDirectRunScreens({Results::BuildResultScreen});
    // The time scale is global, so a value left over from an earlier run would carry into this
    // one.
    Engine::Time::SetTimeScale(1.0f);
    p.sceneService.LoadGameScene(info, true);
    // Steps the application until the game service has taken over exactly this record, compared by
    // pointer, or gives up after LOAD_LIMIT, 30 seconds.
    if (!_app.RunUntil([&p, &info] { return p.gameService.CurrentGameInfo() == info; }, LOAD_LIMIT))
        return "the scene of " + request.gameId + " did not load";
    // Success means the game is loaded and set up, not that play has begun; callers watch
    // RunStarted for that.
    return {};
}

bool Session::RunStarted() const { return _parts->gameService.IsGameStarted(); }

// Read from the game service alone, so a run cut short by a time limit or a logged error does not
// show here.
bool Session::RunOver() const { return _parts->gameService.IsGameFinished(); }

}
