#pragma once

#include "core/ISceneService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillet::Services {

class AppInfoService;
class NavigationService;

// Switches between the main menu and the game scenes: loads a game scene (named by the game's catalogue id)
// behind the loading screen, tells the game service when it is there, and unloads it again.
class SceneService : public ISceneService {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* INTRO_SCENE = "Intro";

    SceneService() = default;
    SceneService(const SceneService&) = delete;
    SceneService& operator=(const SceneService&) = delete;
    ~SceneService() override;

    void Construct(NavigationService& navService, AppInfoService& infoService);

    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>>& GameSceneLoaded() override { return _gameSceneLoaded; }
    void LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) override;
    void UnloadGame() override;
    void RemoveLoadingScreen() override;
    // Loads the scene added to the open ones, behind the animated loading screen or without one; the
    // loading screen stays until it is removed.
    void GoToScene(std::string_view sceneName, bool showLoadingScene);
    // The main menu behind the loading screen; once its navigation shows its first known screen the intro
    // is unloaded and the loading screen goes.
    void LoadMainMenu();

    // The game scene loaded or being loaded; empty otherwise.
    const std::string& CurrentScene() const { return _currentScene; }

private:
    void OnSceneLoaded();
    void OnMainMenuFinished();
    void Unsubscribe();

    NavigationService* _navService = nullptr;
    AppInfoService* _infoService = nullptr;
    std::string _currentScene;
    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>> _gameSceneLoaded;
};

}
