#include "autoplay/GameRun.h"

#include "autoplay/PlayerRegistry.h"
#include "autoplay/RunHud.h"
#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/MainInstaller.h"
#include "core/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Display.h"
#include "navigation/scenes/SceneLoader.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/SceneService.h"
#include "ui/scenes/LoadingScene.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace Quillet::Autoplay {

namespace {

// Real seconds the start may take (countdown included) before the run counts as stuck.
constexpr double START_LIMIT = 30.0;
// Real seconds the final score stays on screen when the time is up.
constexpr double RESULT_SHOW_TIME = 4.0;

std::shared_ptr<GameInfo> FindRecord(const Services::AppInfoService& appInfo, const std::string& gameId, Theme theme)
{
    for (const std::shared_ptr<GameInfo>& info : appInfo.GameInfoList())
        if (info->id == gameId && info->IsOfferedIn(theme)) return info;
    return nullptr;
}

// One frame, held to the target frame rate when frame times are measured (a window), as Run() does.
void Frame(Engine::Application& app)
{
    const auto start = std::chrono::steady_clock::now();
    app.Step();
    const Engine::ApplicationOptions& options = app.options();
    if (options.targetFrameRate > 0 && options.fixedFrameTime <= 0.0)
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(1.0 / options.targetFrameRate)));
}

// Frames until pred() holds, the program quits or `limit` real seconds have passed.
bool FramesUntil(Engine::Application& app, const std::function<bool()>& pred, double limit)
{
    const double end = Engine::Time::realtimeSinceStartup() + limit;
    while (!pred()) {
        if (app.isQuitting() || Engine::Time::realtimeSinceStartup() >= end) return false;
        Frame(app);
    }
    return true;
}

class Screenshots {
public:
    Screenshots(Engine::Display* display, const std::string& outDir) : _display(display), _dir(outDir)
    {
        if (_display && !_dir.empty()) std::filesystem::create_directories(_dir, _error);
    }
    bool Take(const std::string& name)
    {
        if (!_display || _dir.empty()) return true;
        const std::string file = (_dir / (name + ".png")).string();
        if (_display->SaveScreenshot(file)) {
            Engine::Log::Info("autoplay: wrote {0}", file);
            return true;
        }
        Engine::Log::Error("autoplay: could not write {0}", file);
        return false;
    }

private:
    Engine::Display* _display;
    std::filesystem::path _dir;
    std::error_code _error;
};

}

struct GameRun::Services {
    Services(Engine::Application& app, Engine::KeyValueStore& store, Engine::Assets& assets)
        : appInfo(store, assets), installer(appInfo, dialogs, gameService)
    {
        sceneService.Construct(navService, appInfo);
        installer.SetSceneService(sceneService);
        installer.SetNavigationService(navService);
        installed = installer.Install(app.Services());
        if (!app.Scenes().HasScene(Brambly::Library::SceneManagement::SceneLoader::LOADING_SCENE_NAME))
            UI::RegisterLoadingScene(app.Scenes());
    }
    // The game service unsubscribes from the scene service when it goes, and that one from the navigation
    // service, so they are made first.
    Quillet::Services::NavigationService navService;
    Quillet::Services::SceneService sceneService;
    Quillet::Services::AppInfoService appInfo;
    Quillet::Services::DialogService dialogs;
    Quillet::Services::GameService gameService;
    Quillet::Services::MainInstaller installer;
    Engine::Ref<RunHud> hud;
    bool installed = false;
};

GameRun::GameRun(Engine::Application& app, Engine::KeyValueStore& store, Engine::Assets& assets)
    : _app(app), _services(std::make_unique<Services>(app, store, assets))
{
}

GameRun::~GameRun()
{
    // The overlay listens to the game service, which goes with this object.
    if (_services->hud) Engine::Object::DestroyImmediate(&_services->hud->gameObject());
    // The application outlives the services; its container must not hand them out afterwards.
    _services->installer.Uninstall(_app.Services());
}

RunResult GameRun::Play(Engine::Display* display, const PlayerRegistry& players, const RunOptions& options)
{
    RunResult result;
    Services& s = *_services;
    if (!s.installed) {
        result.error = "the game service could not be set up";
        return result;
    }
    const Theme theme = static_cast<Theme>(options.grade);
    std::shared_ptr<GameInfo> info = FindRecord(s.appInfo, options.gameId, theme);
    if (!info) {
        result.error = "the catalogue has no " + options.gameId + " for grade " + std::to_string(options.grade);
        return result;
    }
    if (!_app.Scenes().HasScene(options.gameId)) {
        result.error = "no scene is registered for " + options.gameId;
        return result;
    }
    // What the difficulty dialog writes into the record before the scene loads.
    info->SelectedDifficulty = info->GetGameDifficultyById(options.difficulty);
    if (!info->SelectedDifficulty) {
        result.error = options.gameId + " has no difficulty " + std::to_string(options.difficulty);
        return result;
    }
    info->CurrentTheme = theme;
    s.appInfo.SetCurrentGameInfo(info);

    if (!s.hud) s.hud = RunHud::Create(s.gameService);
    Engine::Time::SetTimeScale(1.0f);
    // The app's own way in: the scene loads behind the loading screen, which stays until the game is set up.
    s.sceneService.LoadGameScene(info, true);
    if (!_app.RunUntil([&s, &info] { return s.gameService.CurrentGameInfo() == info; }, START_LIMIT)) {
        result.error = "the scene of " + options.gameId + " did not load";
        return result;
    }
    Engine::Scene* scene = _app.Scenes().GetSceneByName(options.gameId);
    if (options.autoplay && (!scene || scene->GetRootGameObjects().empty() ||
                             !players.Attach(options.gameId, *scene->GetRootGameObjects().front()))) {
        result.error = "no autoplayer for " + options.gameId;
        return result;
    }

    Screenshots shots(display, options.outDir);
    if (!FramesUntil(_app, [&s] { return s.hud && s.hud->CountdownDone(); }, START_LIMIT)) {
        result.error = "the run did not start";
        return result;
    }
    result.started = true;
    bool shotsOk = true;
    bool startTaken = false;
    bool midTaken = false;
    // The start shot waits until the first grid has slid in.
    constexpr double START_SHOT_AT = 1.0;
    while (!_app.isQuitting() && s.hud && !s.hud->TimeUp()) {
        if (options.seconds && result.gameSeconds >= *options.seconds) break;
        if (options.keepPlaying && !options.keepPlaying()) break;
        Frame(_app);
        result.gameSeconds += Engine::Time::deltaTime();
        if (!startTaken && result.gameSeconds >= START_SHOT_AT) {
            shotsOk = shots.Take("01_start") && shotsOk;
            startTaken = true;
        }
        if (options.seconds && !midTaken && result.gameSeconds >= *options.seconds * 0.5) {
            shotsOk = shots.Take("02_mid") && shotsOk;
            midTaken = true;
        }
    }
    // A child playing in a window sees the result for a moment before the program ends.
    if (s.hud && s.hud->TimeUp() && !options.seconds) {
        const double until = Engine::Time::realtimeSinceStartup() + RESULT_SHOW_TIME;
        FramesUntil(_app, [until] { return Engine::Time::realtimeSinceStartup() >= until; }, RESULT_SHOW_TIME + 1.0);
    }
    shotsOk = shots.Take("03_end") && shotsOk;
    result.score = s.gameService.TotalScore();
    if (!shotsOk) result.error = "a screenshot could not be written";
    return result;
}

}
