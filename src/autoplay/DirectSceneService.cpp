/*
 * Loads and unloads one game scene directly through the scene manager, remembering its name.
 * LoadGameScene ignores the loading screen flag, and RemoveLoadingScreen merely marks the game as
 * initialized.
 */
#include "autoplay/DirectSceneService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Quillet::Autoplay {

void DirectSceneService::LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool)
{
    if (!gameInfo) return;
    if (!gameInfo->graphicDesigns.empty()) gameInfo->SelectedGraphicDesign = gameInfo->graphicDesigns.front();
    // Reset before the load, since a listener of the loaded event may already call
    // RemoveLoadingScreen.
    _gameInitialized = false;
    _sceneName = gameInfo->id;
    Engine::Scene* scene = _scenes.LoadScene(_sceneName);
    // Listeners hear only of a scene that really loaded.
    if (scene) _gameSceneLoaded.Invoke(*scene, gameInfo);
}

void DirectSceneService::UnloadGame()
{
    if (!_sceneName.empty() && _scenes.GetSceneByName(_sceneName)) _scenes.UnloadSceneAsync(_sceneName);
}

void DirectSceneService::NavigateToGameSelection(bool)
{
    Engine::Log::Info("The game selection is not part of a direct run");
}

Engine::Scene* DirectSceneService::GameScene() const
{
    return _sceneName.empty() ? nullptr : _scenes.GetSceneByName(_sceneName);
}

}
