#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "navigation/IPanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AsyncOperation;
}

namespace Brambly::Library::SceneManagement {

// Loads and unloads scenes by name, optionally behind a loading screen. Requests go through the class-wide
// operations; with a loading screen the request waits in class-wide fields while the scene "Loading" is
// loaded, and the SceneLoader inside that scene carries it out when it starts. The loading screen can stay
// up after the load until RemoveSceneLoader(), so the new scene can set itself up behind it.
class SceneLoader : public Engine::Component {
public:
    static constexpr const char* LOADING_SCENE_NAME = "Loading";

    enum class SceneLoadingMode : std::int32_t {
        SingleScene = 0,
        SingleSceneAsync = 1,
        AdditiveScene = 2,
        AdditiveSceneAsync = 3,
    };
    enum class SceneLoadingStyle : std::int32_t {
        Blank = 0,
        LoadingScreenHardSwitch = 1,
        LoadingScreenWithShowHideAnimation = 2,
    };
    // The older request form.
    enum class LoadingMode : std::int32_t {
        HardScreenChange = 0,
        LoadingScreenFadeInAndOut = 1,
    };

    // Blank: no loading screen; SceneLoaded follows the load of that scene, once per request. Other styles
    // go through the loading scene.
    static void Load(std::string_view sceneName, SceneLoadingMode sceneLoadingMode, SceneLoadingStyle sceneLoadingStyle,
                     bool autoRemoveSceneLoader);
    // Does nothing when no scene of that name is loaded. A request behind the loading screen (here and in
    // Load and LoadScene) is refused, with an error logged, while another one is still being carried out.
    static void Unload(std::string_view sceneName, SceneLoadingStyle sceneLoadingStyle, bool autoRemoveSceneLoader);
    // Hides the loading screen (animated when the request was) and unloads its scene; raises
    // SceneLoaderRemoved at once when the screen is already gone.
    static void RemoveSceneLoader();
    static void LoadScene(std::string_view name, bool useLoadingScene, LoadingMode mode);

    static Engine::Event<>& SceneLoaded();
    static Engine::Event<std::string>& SceneUnloaded();
    static Engine::Event<>& SceneLoaderRemoved();
    static const std::string& SceneNameToLoad();
    static const std::string& SceneNameToUnload();
    static SceneLoadingStyle LoadingStyle();
    // A request behind the loading screen is still being carried out.
    static bool RequestInFlight();
    // The loader of the loading scene while it exists.
    static SceneLoader* Instance();
    // Forgets pending requests, operations in flight and every handler of the three events, as at the start
    // of a new application run.
    static void ResetClassState();

    // The loading screen. This function completely overwrites the previous panel.
    void SetPanel(Navigation::IPanel* panel) { _panel = panel; }
    Navigation::IPanel* GetPanel() const { return _panel.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadOrUnloadBehindLoadingScreen();
    Engine::Routine OpenLoadingPanel();
    void OnLoadingPanelShown();
    Engine::Routine LoadSteps();
    Engine::Routine UnloadSteps();
    Engine::Routine RemoveOldScenes();

    void RunDeprecatedProcess();
    Engine::Routine DeprecatedHardChange();
    void OnDeprecatedPanelShown();
    Engine::Routine DeprecatedFadeLoad();

    static void LoadLoadingScene(bool replaceAll);
    static void StartTargetLoad(SceneLoadingMode mode);
    static void FinishLoad();
    static void FinishUnload();
    static void RemoveLoadingScene();
    // Runs `done` once the operation is done: now, or at the end of a later frame. The check lives outside
    // the loader, so it also ends for a load that replaces the loading scene itself.
    static void WhenDone(const std::shared_ptr<Engine::AsyncOperation>& operation, std::function<void()> done);

    Engine::Ref<Navigation::IPanel> _panel;
    bool _makeASceneUnload = false;
    // This loader holds the request in flight and has not yet handed it to the scene manager.
    bool _carryingRequest = false;
};

}
