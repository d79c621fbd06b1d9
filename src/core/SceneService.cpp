/*
 * Loads and unloads game scenes one at a time and brings up the main menu. A game load is recorded
 * in _gameLoad, requested through GoToScene and finished in OnSceneLoaded, which picks out the new
 * scene, raises GameSceneLoaded and then navigates to the game screen. Unloading during a load
 * marks the record, and the scene is dropped on arrival. _currentScene and the current game info
 * must agree when the scene arrives, or it is dropped too. Construct has to run first, since
 * LoadGameScene refuses without the info service.
 */
#include "core/SceneService.h"

#include "core/AppInfoService.h"
#include "core/NavigationService.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "navigation/scenes/SceneLoader.h"

#include <algorithm>
#include <utility>

namespace Quillet::Services {

namespace {

using Brambly::Library::SceneManagement::SceneLoader;

}

// The handlers are bound to this object and must go before it does. Unsubscribing reaches into the
// navigation service, which therefore has to outlive this one.
SceneService::~SceneService() { Unsubscribe(); }

void SceneService::Unsubscribe() {
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    if (_navService) _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
}

void SceneService::Construct(NavigationService& navService, AppInfoService& infoService) {
    // This comes before the pointer changes, because the handler must be removed from the
    // navigation service it was added to.
    Unsubscribe();
    _navService = &navService;
    _infoService = &infoService;
}

bool SceneService::LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) {
    if (!gameInfo || !_infoService) return false;
    const std::string& scene = gameInfo->id;
    // Example: load game A, UnloadGame, load A again before it arrives. The mark is taken back and
    // no second request is sent; the showLoadingScene of the second call is not used, as the first
    // request has already settled it.
    if (_gameLoad && _gameLoad->unloadOnArrival && _gameLoad->scene == scene && _currentScene.empty()) {
        // Called off and asked for again before it arrived: the load on its way serves.
        _gameLoad->unloadOnArrival = false;
        _infoService->SetCurrentGameInfo(gameInfo);
        _currentScene = scene;
        return true;
    }
    Engine::SceneManager& scenes = Engine::Application::Current().Scenes();
    // A game scene that went by other means holds nothing up.
    const bool gameLoaded = !_currentScene.empty() && scenes.GetSceneByName(_currentScene) != nullptr;
    // A called-off load still blocks a different game until its scene has arrived and been
    // dropped.
    if (_gameLoad || gameLoaded) {
        Engine::Log::Error("SceneService: \"{0}\" is not loaded; \"{1}\" is still {2}", scene,
                           _gameLoad ? _gameLoad->scene : _currentScene, _gameLoad ? "on its way" : "loaded");
        return false;
    }
    if (!scenes.HasScene(scene)) {
        Engine::Log::Error("SceneService: the game \"{0}\" has no scene; it is not loaded", scene);
        return false;
    }
    // This matters just for loads that want the loading screen; a blank load goes ahead.
    if (showLoadingScene && SceneLoader::RequestInFlight()) {
        Engine::Log::Error("SceneService: \"{0}\" is not loaded; the loading screen is still busy", scene);
        return false;
    }
    // The refusals are all behind us, so a refused call has left the service's state as it was.
    GameLoad load{scene, {}, showLoadingScene, false};
    // An earlier scene of the same name may still be open, for example one that is just unloading.
    // If it has handle 7 and the new one gets 9, ArrivedScene passes over 7 and returns 9.
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (scenes.GetSceneAt(i).name() == scene) load.earlierScenes.push_back(scenes.GetSceneAt(i).handle());
    _gameLoad = std::move(load);
    _infoService->SetCurrentGameInfo(gameInfo);
    // Removing before adding keeps the handler registered once. Record, game info and handler are
    // all set before GoToScene, because OnSceneLoaded depends on them.
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    SceneLoader::SceneLoaded().Add(this, &SceneService::OnSceneLoaded);
    GoToScene(scene, showLoadingScene);
    return true;
}

void SceneService::GoToScene(std::string_view sceneName, bool showLoadingScene) {
    _currentScene = std::string(sceneName);
    SceneLoader::Load(sceneName, SceneLoader::SceneLoadingMode::AdditiveSceneAsync,
                      showLoadingScene ? SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation
                                       : SceneLoader::SceneLoadingStyle::Blank,
                      false);
}

void SceneService::OnSceneLoaded() {
    // Another request's scene (the event names none): the game scene is still on its way.
    Engine::Scene* scene = ArrivedScene();
    if (scene == nullptr) return;
    // The record is cleared before handlers run, so an UnloadGame called from one unloads the
    // scene instead of marking a load that is already over.
    const GameLoad arrived = *std::exchange(_gameLoad, std::nullopt);
    // Off before anyone hears of the load: a handler that restarts the game registers it anew.
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    // The local pointer keeps the game info alive even if a handler clears the current game.
    const std::shared_ptr<GameInfo> info = _infoService ? _infoService->CurrentGameInfo() : nullptr;
    // The scene may no longer be wanted without being marked: LoadMainMenu during the load empties
    // _currentScene, which then differs from the game's id.
    if (arrived.unloadOnArrival || !info || _currentScene != info->id) {
        DropArrived(*scene, arrived.behindLoadingScreen);
        return;
    }
    if (info->graphicDesigns.empty())
        Engine::Log::Error("SceneService: the game \"{0}\" has no graphic design; it falls back to its own", info->id);
    else
        info->SelectedGraphicDesign = info->graphicDesigns.front();
    _gameSceneLoaded.Invoke(*scene, info);
    // Navigation follows the event, so the handlers have run on the scene before the game screen
    // is asked for.
    if (_navService) _navService->NavigateToGame();
}

Engine::Scene* SceneService::ArrivedScene() const {
    if (!_gameLoad) return nullptr;
    const Engine::SceneManager& scenes = Engine::Application::Current().Scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        Engine::Scene& scene = scenes.GetSceneAt(i);
        if (scene.name() != _gameLoad->scene) continue;
        const std::vector<int>& earlier = _gameLoad->earlierScenes;
        if (std::find(earlier.begin(), earlier.end(), scene.handle()) == earlier.end()) return &scene;
    }
    return nullptr;
}

// A game called off while it loaded: it goes at once, and so does a loading screen nobody will remove.
void SceneService::DropArrived(Engine::Scene& scene, bool behindLoadingScreen) {
    Engine::Application::Current().Scenes().UnloadSceneAsync(scene);
    if (behindLoadingScreen) SceneLoader::RemoveSceneLoader();
}

void SceneService::LoadMainMenu() {
    GoToScene(MAIN_MENU_SCENE, true);
    // GoToScene has just stored the menu's name, but this field tracks game scenes. Left in place,
    // LoadGameScene would take the open menu for a loaded game and refuse.
    _currentScene.clear();
    if (!_navService) return;
    _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
    _navService->NavigationStateInitialized.Add(this, &SceneService::OnMainMenuFinished);
}

void SceneService::OnMainMenuFinished() {
    // The handler takes itself off after one use. _navService is set here, since the handler is
    // added through it.
    _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
    SceneLoader::Unload(INTRO_SCENE, SceneLoader::SceneLoadingStyle::Blank, true);
    SceneLoader::RemoveSceneLoader();
}

void SceneService::UnloadGame() {
    // A load in flight is not cancelled; OnSceneLoaded drops the scene when it comes.
    if (_gameLoad)
        _gameLoad->unloadOnArrival = true;
    else if (_infoService) {
        if (const std::shared_ptr<GameInfo>& info = _infoService->CurrentGameInfo())
            SceneLoader::Unload(info->id, SceneLoader::SceneLoadingStyle::Blank, true);
    }
    // Cleared after the unload above, which needs the id from the game info. The empty
    // _currentScene lets LoadGameScene accept the next request, even while the old scene is still
    // going.
    if (_infoService) _infoService->SetCurrentGameInfo(nullptr);
    _currentScene.clear();
}

void SceneService::RemoveLoadingScreen() { SceneLoader::RemoveSceneLoader(); }

}
