/*
 * Starts scene loads and finishes them when the loader or the navigation service reports back.
 * LoadGameScene stores the game and subscribes before loading; OnSceneLoaded then checks that the
 * right scene is there, announces it and navigates to the game. LoadMainMenu waits for the
 * navigation state before it drops the intro scene. _currentScene names the awaited or running
 * game scene and is empty otherwise.
 */
#include "ui/navigation/SceneService.h"

#include "core/AppInfoService.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "navigation/scenes/SceneLoader.h"
#include "ui/navigation/NavigationService.h"

namespace Quillet::Services {

namespace {

using Brambly::Library::SceneManagement::SceneLoader;

}

SceneService::~SceneService()
{
    // The loader's event is reached through a static call and does not belong to this object, so a
    // handler left behind could be called after its end.
    Unsubscribe();
}

void SceneService::Unsubscribe()
{
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    if (_navService) _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
}

void SceneService::Construct(NavigationService& navService, AppInfoService& infoService)
{
    // Must run while _navService still points to the old service, or the handler would stay
    // registered there.
    Unsubscribe();
    _navService = &navService;
    _infoService = &infoService;
}

void SceneService::LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene)
{
    if (!gameInfo || !_infoService) return;
    _infoService->SetCurrentGameInfo(gameInfo);
    // Removing first keeps a single registration when a second game is requested before the first
    // has loaded.
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    SceneLoader::SceneLoaded().Add(this, &SceneService::OnSceneLoaded);
    GoToScene(gameInfo->id, showLoadingScene);
}

void SceneService::GoToScene(std::string_view sceneName, bool showLoadingScene)
{
    _currentScene = std::string(sceneName);
    SceneLoader::Load(sceneName, SceneLoader::SceneLoadingMode::AdditiveSceneAsync,
                      showLoadingScene ? SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation
                                       : SceneLoader::SceneLoadingStyle::Blank,
                      false);
}

void SceneService::OnSceneLoaded()
{
    const std::shared_ptr<GameInfo> info = _infoService ? _infoService->CurrentGameInfo() : nullptr;
    // An empty _currentScene, as after LoadMainMenu or UnloadGame, does not match the id of a
    // named game.
    if (!info || _currentScene != info->id) return;
    // Another request's scene (the event names none): the game scene is still on its way.
    Engine::Scene* scene = Engine::Application::Current().Scenes().GetSceneByName(_currentScene);
    if (scene == nullptr) return;
    // Off before anyone hears of the load: a handler that restarts the game registers it anew.
    SceneLoader::SceneLoaded().Remove(this, &SceneService::OnSceneLoaded);
    if (info->graphicDesigns.empty())
        Engine::Log::Error("SceneService: the game \"{0}\" has no graphic design; it falls back to its own", info->id);
    else
        info->SelectedGraphicDesign = info->graphicDesigns.front();
    // Listeners receive the scene with its design already chosen, and before the navigation to the
    // game starts.
    _gameSceneLoaded.Invoke(*scene, info);
    if (_navService) _navService->NavigateToGame();
}

void SceneService::LoadMainMenu()
{
    GoToScene(MAIN_MENU_SCENE, true);
    // GoToScene has just stored the menu's name here; clearing it keeps OnSceneLoaded from taking
    // the menu for a game.
    _currentScene.clear();
    if (!_navService) return;
    _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
    _navService->NavigationStateInitialized.Add(this, &SceneService::OnMainMenuFinished);
}

void SceneService::OnMainMenuFinished()
{
    // Works once per menu load. _navService needs no check, as this handler is registered only
    // through it.
    _navService->NavigationStateInitialized.Remove(this, &SceneService::OnMainMenuFinished);
    SceneLoader::Unload(INTRO_SCENE, SceneLoader::SceneLoadingStyle::Blank, true);
    SceneLoader::RemoveSceneLoader();
}

void SceneService::UnloadGame()
{
    if (_infoService) {
        // The id is needed for unloading, so the current game is cleared only afterwards.
        if (const std::shared_ptr<GameInfo>& info = _infoService->CurrentGameInfo())
            SceneLoader::Unload(info->id, SceneLoader::SceneLoadingStyle::Blank, true);
        _infoService->SetCurrentGameInfo(nullptr);
    }
    _currentScene.clear();
}

void SceneService::RemoveLoadingScreen()
{
    SceneLoader::RemoveSceneLoader();
}

}
