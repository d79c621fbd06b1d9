#pragma once

#include "core/INavigationService.h"
#include "core/ISceneService.h"

namespace Engine {
class SceneManager;
}

namespace Quillet::Autoplay {

// Loads a game scene straight away, without menus or loading screen, for runs started from the command
// line; stands in for the app's scene and navigation services until the menus exist.
class DirectSceneService : public Services::ISceneService, public Services::INavigationService {
public:
    explicit DirectSceneService(Engine::SceneManager& scenes) : _scenes(scenes) {}

    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>>& GameSceneLoaded() override { return _gameSceneLoaded; }
    // Selects the record's first design, loads the scene named by its id and raises GameSceneLoaded.
    void LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) override;
    void UnloadGame() override;
    void RemoveLoadingScreen() override { _gameInitialized = true; }
    void NavigateToGameSelection(bool animate) override;

    bool GameInitialized() const { return _gameInitialized; }
    Engine::Scene* GameScene() const;

private:
    Engine::SceneManager& _scenes;
    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>> _gameSceneLoaded;
    std::string _sceneName;
    bool _gameInitialized = false;
};

}
