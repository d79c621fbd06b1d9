#pragma once

#include "core/ISceneService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // One game at a time: a request while another game is loaded or on its way is refused with an error,
    // except that the game whose load was just called off is simply kept (a restart asked for twice).
    // A scene that is not registered is refused as well. False when refused.
    bool LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) override;
    // A game still on its way is unloaded as soon as it arrives.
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
    // The one game load in flight: its scene, the scenes of that name that were there before it (so the
    // handler takes the scene its own request brings), and whether it is to go again as soon as it arrives.
    struct GameLoad {
        std::string scene;
        std::vector<int> earlierScenes;
        bool behindLoadingScreen = false;
        bool unloadOnArrival = false;
    };

    void OnSceneLoaded();
    Engine::Scene* ArrivedScene() const;
    void DropArrived(Engine::Scene& scene, bool behindLoadingScreen);
    void OnMainMenuFinished();
    void Unsubscribe();

    NavigationService* _navService = nullptr;
    AppInfoService* _infoService = nullptr;
    std::string _currentScene;
    std::optional<GameLoad> _gameLoad;
    Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>> _gameSceneLoaded;
};

}
