/*
 * Switches scenes either directly (Blank) or behind a loading scene that is loaded first and
 * brings a SceneLoader component with it. The static calls write the request into one class-wide
 * state before loading that scene; the loader reads it in Start and carries it out in routines
 * spread over frames. Asynchronous operations are watched by an end-of-frame poll, which calls a
 * finishing function that frees the loading screen and raises the event. Only one request at a
 * time can be behind the loading screen, while Blank requests run beside it.
 */
#include "navigation/scenes/SceneLoader.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Brambly::Library::SceneManagement {

namespace {

using Navigation::IPanel;
using Navigation::NavigationDirection;
using Mode = SceneLoader::SceneLoadingMode;
using Style = SceneLoader::SceneLoadingStyle;

constexpr const char* POLL_SYSTEM_KEY = "SceneLoader.operations";
// Identities of the class-wide handlers on engine and panel events.
const char BLANK_LOAD_KEY = 0;
// Only the addresses of these constants matter: they are separate objects, so the keys differ
// although the values are equal.
const char REMOVE_HIDE_KEY = 0;
const char DEPRECATED_HIDE_KEY = 0;

// An unfinished operation and what to run once it is done; PollOperations takes the entry out
// before running it.
struct Waiting {
    std::shared_ptr<Engine::AsyncOperation> operation;
    std::function<void()> done;
};

// Kept outside the component because a request starts before its loader exists and may finish
// after a single-scene load has destroyed it.
struct ClassState {
    Engine::Ref<SceneLoader> instance;
    Mode loadingMode = Mode::SingleScene;
    Style loadingStyle = Style::Blank;
    bool autoRemoveSceneLoader = true;
    SceneLoader::LoadingMode currentLoadingMode = SceneLoader::LoadingMode::HardScreenChange;
    Engine::Event<> sceneLoaded;
    Engine::Event<std::string> sceneUnloaded;
    Engine::Event<> sceneLoaderRemoved;
    std::string sceneNameToLoad;
    std::string sceneNameToUnload;
    bool useDeprecatedWay = false;
    // A request behind the loading screen is being carried out: the fields above belong to it until it
    // has finished, so another one is refused instead of overwriting them.
    bool requestInFlight = false;
    std::vector<Waiting> waiting;
    // Attached by WhenDone when something has to be waited for, detached by PollOperations when
    // the list runs empty.
    Engine::SystemHandle poll;
    // Scenes of the Blank loads in flight, in request order: each load of one of them answers its request.
    std::vector<std::string> blankLoads;
};

// Built on first use, so it does not depend on the initialization order of other statics.
ClassState& State() {
    static ClassState state;
    return state;
}

Engine::SceneManager& Scenes() { return Engine::Application::Current().Scenes(); }

bool IsSingle(Mode mode) { return mode == Mode::SingleScene || mode == Mode::SingleSceneAsync; }

bool IsAsync(Mode mode) { return mode == Mode::SingleSceneAsync || mode == Mode::AdditiveSceneAsync; }

Engine::LoadSceneMode EngineMode(Mode mode) {
    return IsSingle(mode) ? Engine::LoadSceneMode::Single : Engine::LoadSceneMode::Additive;
}

// False when the scene manager refused (it logs why).
bool StartLoad(const std::string& name, Mode mode) {
    if (IsAsync(mode)) return Scenes().LoadSceneAsync(name, EngineMode(mode)) != nullptr;
    return Scenes().LoadScene(name, EngineMode(mode)) != nullptr;
}

// Raises no SceneLoaded. The loading screen is marked free before it is taken away, so a handler
// of SceneLoaderRemoved can already start the next request.
void LoadFailed(const std::string& name) {
    State().requestInFlight = false;
    Engine::Log::Error("SceneLoader: the scene \"{0}\" could not be loaded; the loading screen is taken away", name);
    SceneLoader::RemoveSceneLoader();
}

// Clears the older-form flag and the pending name of the other kind of request, unless a request behind
// the loading screen still needs them.
void BeginRequest(std::string& otherPendingName) {
    ClassState& s = State();
    if (s.requestInFlight) return;
    s.useDeprecatedWay = false;
    otherPendingName.clear();
}

// False, with the reason logged, while the loading screen is busy with another request.
bool LoadingScreenFree(std::string_view sceneName) {
    const ClassState& s = State();
    if (!s.requestInFlight) return true;
    // The load name goes first, in the same order in which Start chooses its work.
    const std::string& busyWith = s.sceneNameToLoad.empty() ? s.sceneNameToUnload : s.sceneNameToLoad;
    Engine::Log::Error("SceneLoader: the request for \"{0}\" is refused; the loading screen is still busy with \"{1}\"",
                       sceneName, busyWith);
    return false;
}

// Finished callbacks are collected first and run last: one of them may reach WhenDone, which
// appends to the very list being filtered here.
void PollOperations() {
    std::vector<std::function<void()>> ready;
    std::erase_if(State().waiting, [&](Waiting& w) {
        if (!w.operation->isDone()) return false;
        ready.push_back(std::move(w.done));
        return true;
    });
    // Detached before the callbacks run, so a WhenDone called from one of them finds no poll
    // attached and registers it again.
    if (State().waiting.empty()) State().poll.Detach();
    for (auto& done : ready) done();
}

// Each load uses up one entry. With [A, A] pending, the first load of A raises SceneLoaded and
// keeps the handler; the second raises it again and removes the handler. Loads of other scenes are
// ignored.
void OnAnySceneLoaded(Engine::Scene& loaded, Engine::LoadSceneMode) {
    std::vector<std::string>& pending = State().blankLoads;
    const auto request = std::find(pending.begin(), pending.end(), loaded.name());
    if (request == pending.end()) return;
    pending.erase(request);
    if (pending.empty()) Scenes().sceneLoaded.Remove(&BLANK_LOAD_KEY);
    // Raised last, when the bookkeeping is complete, because a handler may call Load and add to
    // the list again.
    State().sceneLoaded.Invoke();
}

// Raises SceneUnloaded with the scene's name once that very scene (not any other) has been unloaded.
void WatchBlankUnload(const Engine::Scene& scene) {
    // The handler must know its own token to remove itself, but the token exists only once Add has
    // returned. Sharing it lets the captured copy see the value assigned afterwards.
    auto token = std::make_shared<Engine::EventToken>();
    *token = Scenes().sceneUnloaded.Add([token, handle = scene.handle(), name = scene.name()](Engine::Scene& unloaded) {
        if (unloaded.handle() != handle) return;
        Scenes().sceneUnloaded.Remove(*token);
        State().sceneUnloaded.Invoke(name);
    });
}

}

// Blank goes straight to the scene manager and leaves the pending load's fields alone, so it also
// works while the loading screen is busy. The other styles store the request and leave the rest to
// the loader in the loading scene.
void SceneLoader::Load(std::string_view sceneName, SceneLoadingMode sceneLoadingMode,
                       SceneLoadingStyle sceneLoadingStyle, bool autoRemoveSceneLoader) {
    ClassState& s = State();
    BeginRequest(s.sceneNameToUnload);
    const std::string name(sceneName);
    if (sceneLoadingStyle == Style::Blank) {
        // Registered before the load: an immediate load reports inside it.
        s.blankLoads.push_back(name);
        Scenes().sceneLoaded.Add(&BLANK_LOAD_KEY, &OnAnySceneLoaded);
        if (!StartLoad(name, sceneLoadingMode)) {
            // Searches from the back to take out the entry just added, since earlier ones of the
            // same name belong to loads still in flight. In [A, B, A] the match is index 2, base()
            // is one past it, and the -1 leads back to 2.
            s.blankLoads.erase(std::find(s.blankLoads.rbegin(), s.blankLoads.rend(), name).base() - 1);
            if (s.blankLoads.empty()) Scenes().sceneLoaded.Remove(&BLANK_LOAD_KEY);
        }
        return;
    }
    if (!Scenes().HasScene(LOADING_SCENE_NAME)) {
        Engine::Log::Error("SceneLoader: no scene \"{0}\" is registered; \"{1}\" is loaded without a loading screen",
                           LOADING_SCENE_NAME, name);
        Load(name, sceneLoadingMode, Style::Blank, autoRemoveSceneLoader);
        return;
    }
    if (!LoadingScreenFree(name)) return;
    // Set before the loading scene is loaded, because Awake reads it to learn whether the new
    // loader carries a request.
    s.requestInFlight = true;
    s.sceneNameToLoad = name;
    s.loadingMode = sceneLoadingMode;
    s.loadingStyle = sceneLoadingStyle;
    s.autoRemoveSceneLoader = autoRemoveSceneLoader;
    // Only the hard switch drops the old scenes at once; otherwise they stay beside the loading
    // scene until LoadSteps removes them.
    LoadLoadingScene(sceneLoadingStyle == Style::LoadingScreenHardSwitch);
}

void SceneLoader::Unload(std::string_view sceneName, SceneLoadingStyle sceneLoadingStyle, bool autoRemoveSceneLoader) {
    ClassState& s = State();
    BeginRequest(s.sceneNameToLoad);
    Engine::Scene* scene = Scenes().GetSceneByName(sceneName);
    // A scene that is not loaded ends the call quietly, with no SceneUnloaded and no loading
    // screen.
    if (scene == nullptr || !scene->isLoaded()) return;
    if (sceneLoadingStyle == Style::Blank) {
        // Registered before the unload is requested, so its report cannot be missed.
        WatchBlankUnload(*scene);
        Scenes().UnloadSceneAsync(*scene);
        return;
    }
    if (!Scenes().HasScene(LOADING_SCENE_NAME)) {
        Engine::Log::Error("SceneLoader: no scene \"{0}\" is registered; \"{1}\" is unloaded without a loading screen",
                           LOADING_SCENE_NAME, sceneName);
        Unload(sceneName, Style::Blank, autoRemoveSceneLoader);
        return;
    }
    if (!LoadingScreenFree(sceneName)) return;
    s.requestInFlight = true;
    s.sceneNameToUnload = std::string(sceneName);
    s.loadingStyle = sceneLoadingStyle;
    s.autoRemoveSceneLoader = autoRemoveSceneLoader;
    LoadLoadingScene(sceneLoadingStyle == Style::LoadingScreenHardSwitch);
}

// With the animated style and a panel, the loading scene goes only after the panel has reported
// that it is hidden; in the other cases it goes at once.
void SceneLoader::RemoveSceneLoader() {
    ClassState& s = State();
    // FinishLoad and FinishUnload read this flag after raising their event, so a handler that
    // calls this function keeps them from removing the loader a second time.
    s.autoRemoveSceneLoader = false;
    SceneLoader* loader = s.instance.Get();
    IPanel* panel = loader ? loader->GetPanel() : nullptr;
    if (s.loadingStyle == Style::LoadingScreenWithShowHideAnimation && panel) {
        // A second call while the panel is still hiding replaces the first registration, so the
        // loading scene is removed once.
        panel->HideCompleted().Remove(&REMOVE_HIDE_KEY);
        panel->HideCompleted().AddOnce(&REMOVE_HIDE_KEY, [] { RemoveLoadingScene(); });
        panel->Hide(true, NavigationDirection::Forward);
        return;
    }
    RemoveLoadingScene();
}

// The older form of Load. Without the loading scene it is a plain single-scene load that leaves
// the class state untouched; with it, the flag set below sends Start to RunDeprecatedProcess.
void SceneLoader::LoadScene(std::string_view name, bool useLoadingScene, LoadingMode mode) {
    if (!useLoadingScene) {
        Scenes().LoadScene(name, Engine::LoadSceneMode::Single);
        return;
    }
    if (!LoadingScreenFree(name)) return;
    ClassState& s = State();
    s.requestInFlight = true;
    s.useDeprecatedWay = true;
    s.sceneNameToLoad = std::string(name);
    s.currentLoadingMode = mode;
    LoadLoadingScene(mode == LoadingMode::HardScreenChange);
}

Engine::Event<>& SceneLoader::SceneLoaded() { return State().sceneLoaded; }
Engine::Event<std::string>& SceneLoader::SceneUnloaded() { return State().sceneUnloaded; }
Engine::Event<>& SceneLoader::SceneLoaderRemoved() { return State().sceneLoaderRemoved; }
// Still holds the name after the load has finished, until a later request or ResetClassState
// changes it; RequestInFlight tells whether one is running.
const std::string& SceneLoader::SceneNameToLoad() { return State().sceneNameToLoad; }
const std::string& SceneLoader::SceneNameToUnload() { return State().sceneNameToUnload; }
SceneLoader::SceneLoadingStyle SceneLoader::LoadingStyle() { return State().loadingStyle; }
SceneLoader* SceneLoader::Instance() { return State().instance.Get(); }
bool SceneLoader::RequestInFlight() { return State().requestInFlight; }

void SceneLoader::ResetClassState() {
    ClassState& s = State();
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.sceneLoaderRemoved.Clear();
    // The class state can outlive the application, and there are handlers to take back only while
    // one exists.
    if (Engine::Application::HasCurrent()) {
        Engine::Application& app = Engine::Application::Current();
        app.Scenes().sceneLoaded.Remove(&BLANK_LOAD_KEY);
        app.RemoveSystem(Engine::FramePhase::EndOfFrame, POLL_SYSTEM_KEY);
    }
    s.instance.Reset();
    s.loadingMode = Mode::SingleScene;
    s.loadingStyle = Style::Blank;
    s.autoRemoveSceneLoader = true;
    s.currentLoadingMode = LoadingMode::HardScreenChange;
    s.sceneNameToLoad.clear();
    s.sceneNameToUnload.clear();
    s.useDeprecatedWay = false;
    s.requestInFlight = false;
    s.waiting.clear();
    s.blankLoads.clear();
}

void SceneLoader::Awake() {
    State().instance = this;
    // Remembers that the request depends on this loader. It is cleared when the request goes to
    // the scene manager; until then OnDestroy has to release the loading screen.
    _carryingRequest = State().requestInFlight;
}

void SceneLoader::OnDestroy() {
    // Compared by address, as the handle may already read empty during destruction. A newer loader
    // that has registered itself meanwhile is left in place.
    if (State().instance.Unchecked() == this) State().instance.Reset();
    // The loading screen went before this loader handed its request to the scene manager: nothing will
    // finish it, so the loading screen is free again.
    if (_carryingRequest) {
        Engine::Log::Warning("SceneLoader: the loading screen went before \"{0}\" was requested",
                             State().sceneNameToLoad.empty() ? State().sceneNameToUnload : State().sceneNameToLoad);
        State().requestInFlight = false;
    }
}

// A pending load name wins over an unload name, and with neither set the loader stays idle.
void SceneLoader::Start() {
    const ClassState& s = State();
    _makeASceneUnload = false;
    if (!s.sceneNameToLoad.empty()) {
        if (s.useDeprecatedWay)
            RunDeprecatedProcess();
        else
            LoadOrUnloadBehindLoadingScreen();
    } else if (!s.sceneNameToUnload.empty()) {
        _makeASceneUnload = true;
        LoadOrUnloadBehindLoadingScreen();
    }
}

void SceneLoader::LoadOrUnloadBehindLoadingScreen() {
    ClassState& s = State();
    IPanel* panel = GetPanel();
    if (s.loadingStyle == Style::LoadingScreenWithShowHideAnimation && panel == nullptr) {
        Engine::Log::Error(
            _makeASceneUnload ? "You tried to unload a scene in animated style, but no panel for animation is defined! "
                                "Fallback to SceneLoadingStyle.LoadingScreenHardSwitch will be used."
                              : "You tried to load a scene in animated style, but no panel for animation is defined! "
                                "Fallback to SceneLoadingStyle.LoadingScreenHardSwitch will be used.");
        // Written to the class state, so LoadSteps and RemoveSceneLoader also take the path
        // without animation.
        s.loadingStyle = Style::LoadingScreenHardSwitch;
    }
    if (s.loadingStyle == Style::LoadingScreenWithShowHideAnimation) {
        StartRoutine(OpenLoadingPanel());
        return;
    }
    if (panel) panel->Show(false, NavigationDirection::Forward);
    StartRoutine(_makeASceneUnload ? UnloadSteps() : LoadSteps());
}

// Hides the panel, lets a frame end and then shows it; the actual work starts from the panel's
// ShowCompleted event.
Engine::Routine SceneLoader::OpenLoadingPanel() {
    GetPanel()->Hide(false, NavigationDirection::Forward);
    co_await Engine::EndOfFrame();
    // Fetched again because the panel may have gone during the wait. Without one no event would
    // come, so the work is started directly and the request does not hang.
    IPanel* panel = GetPanel();
    if (panel == nullptr) {
        OnLoadingPanelShown();
        co_return;
    }
    // Registered once and before Show, so a panel that completes inside the call is heard too.
    panel->ShowCompleted().Remove(this, &SceneLoader::OnLoadingPanelShown);
    panel->ShowCompleted().AddOnce(this, &SceneLoader::OnLoadingPanelShown);
    panel->Show(true, NavigationDirection::Forward);
}

void SceneLoader::OnLoadingPanelShown() { StartRoutine(_makeASceneUnload ? UnloadSteps() : LoadSteps()); }

// Removes the old scenes itself for the single modes, then loads the target. With the animated
// style, SingleSceneAsync thus becomes: unload everything but the loading scene, then load with
// AdditiveSceneAsync.
Engine::Routine SceneLoader::LoadSteps() {
    co_await Engine::EndOfFrame();
    Mode mode = State().loadingMode;
    if (IsSingle(mode)) co_await RemoveOldScenes();
    co_await Engine::EndOfFrame();
    // The animated loading screen must outlive the load, so its scene is never replaced.
    if (State().loadingStyle == Style::LoadingScreenWithShowHideAnimation) {
        // Changes only the local copy; the mode stored with the request stays as it was asked for.
        if (mode == Mode::SingleScene) mode = Mode::AdditiveScene;
        if (mode == Mode::SingleSceneAsync) mode = Mode::AdditiveSceneAsync;
    }
    // Must come before the load: a single-scene load destroys this loader, and OnDestroy would
    // otherwise report the request as lost and free the loading screen too early.
    _carryingRequest = false;
    // A single-scene load replaces the loading scene and this loader with it: nothing below may use `this`.
    StartTargetLoad(mode);
}

// Unloads the scenes one after another, last first, waiting for each. After a hard switch there is
// normally nothing left but the loading scene, and the loop has no work.
Engine::Routine SceneLoader::RemoveOldScenes() {
    Engine::SceneManager& scenes = Scenes();
    // Handles are gathered up front because indices shift as scenes go, and scene pointers could
    // dangle across the waits.
    std::vector<int> handles;
    for (int i = scenes.sceneCount() - 1; i >= 0; --i) {
        const Engine::Scene& scene = scenes.GetSceneAt(i);
        if (scene.name() != LOADING_SCENE_NAME) handles.push_back(scene.handle());
    }
    for (int handle : handles) {
        Engine::Scene* scene = Scenes().GetSceneByHandle(handle);
        // The scene may have been unloaded by someone else while an earlier one was awaited.
        if (scene == nullptr) continue;
        std::shared_ptr<Engine::AsyncOperation> operation = Scenes().UnloadSceneAsync(*scene);
        while (operation && !operation->isDone()) co_await Engine::EndOfFrame();
    }
}

Engine::Routine SceneLoader::UnloadSteps() {
    co_await Engine::EndOfFrame();
    _carryingRequest = false;
    std::shared_ptr<Engine::AsyncOperation> operation = Scenes().UnloadSceneAsync(State().sceneNameToUnload);
    // After a hard switch the scene may already have gone with the others. Having no operation to
    // wait for counts as unloaded, so the request still finishes and its event is raised.
    if (!operation) {
        FinishUnload();
        co_return;
    }
    WhenDone(operation, &SceneLoader::FinishUnload);
}

// Takes the fade only when that mode was asked for and a panel exists; a fade without a panel is
// logged and carried out as a hard change.
void SceneLoader::RunDeprecatedProcess() {
    const ClassState& s = State();
    IPanel* panel = GetPanel();
    if (s.currentLoadingMode == LoadingMode::LoadingScreenFadeInAndOut && panel == nullptr)
        Engine::Log::Error("You tried to load a scene in animated style, but no panel for animation is defined!");
    if (s.currentLoadingMode == LoadingMode::HardScreenChange || panel == nullptr) {
        StartRoutine(DeprecatedHardChange());
        return;
    }
    panel->Hide(false, NavigationDirection::Forward);
    panel->ShowCompleted().Remove(this, &SceneLoader::OnDeprecatedPanelShown);
    panel->ShowCompleted().AddOnce(this, &SceneLoader::OnDeprecatedPanelShown);
    panel->Show(true, NavigationDirection::Forward);
}

Engine::Routine SceneLoader::DeprecatedHardChange() {
    co_await Engine::EndOfFrame();
    const std::string name = State().sceneNameToLoad;
    _carryingRequest = false;
    // Replaces the loading scene and this loader: nothing below may use `this`.
    if (Scenes().LoadScene(name, Engine::LoadSceneMode::Single) == nullptr) {
        LoadFailed(name);
        co_return;
    }
    // Cleared before the events, so a handler can start another request. Both events follow
    // directly because the single-scene load has replaced the loading scene as well.
    State().requestInFlight = false;
    State().sceneLoaded.Invoke();
    State().sceneLoaderRemoved.Invoke();
}

// Requests the unloading of all scenes but the loading one without waiting for it, unlike
// RemoveOldScenes. Handles are collected first because unloading may shift the indices.
void SceneLoader::OnDeprecatedPanelShown() {
    Engine::SceneManager& scenes = Scenes();
    std::vector<int> handles;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (scenes.GetSceneAt(i).name() != LOADING_SCENE_NAME) handles.push_back(scenes.GetSceneAt(i).handle());
    for (int handle : handles)
        if (Engine::Scene* scene = scenes.GetSceneByHandle(handle)) scenes.UnloadSceneAsync(*scene);
    StartRoutine(DeprecatedFadeLoad());
}

Engine::Routine SceneLoader::DeprecatedFadeLoad() {
    co_await Engine::EndOfFrame();
    const std::string name = State().sceneNameToLoad;
    _carryingRequest = false;
    // Additive, so the loading scene and its panel are still there to be hidden after the load.
    std::shared_ptr<Engine::AsyncOperation> operation = Scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    if (!operation) {
        LoadFailed(name);
        co_return;
    }
    WhenDone(operation, [] {
        State().requestInFlight = false;
        State().sceneLoaded.Invoke();
        // Looked up again when the load is done instead of being captured, since the loader may be
        // gone by then.
        SceneLoader* loader = Instance();
        IPanel* panel = loader ? loader->GetPanel() : nullptr;
        if (panel == nullptr) {
            State().sceneLoaderRemoved.Invoke();
            return;
        }
        panel->HideCompleted().Remove(&DEPRECATED_HIDE_KEY);
        panel->HideCompleted().AddOnce(&DEPRECATED_HIDE_KEY, [] { State().sceneLoaderRemoved.Invoke(); });
        panel->Hide(true, NavigationDirection::Forward);
    });
}

void SceneLoader::LoadLoadingScene(bool replaceAll) {
    Scenes().LoadScene(LOADING_SCENE_NAME,
                       replaceAll ? Engine::LoadSceneMode::Single : Engine::LoadSceneMode::Additive);
}

// Works on the class state alone, so it can continue after the load has destroyed the loader that
// called it. An immediate load finishes inside this call, an asynchronous one through WhenDone.
void SceneLoader::StartTargetLoad(SceneLoadingMode mode) {
    const std::string name = State().sceneNameToLoad;
    if (!IsAsync(mode)) {
        if (StartLoad(name, mode))
            FinishLoad();
        else
            LoadFailed(name);
        return;
    }
    std::shared_ptr<Engine::AsyncOperation> operation = Scenes().LoadSceneAsync(name, EngineMode(mode));
    if (!operation) {
        LoadFailed(name);
        return;
    }
    WhenDone(operation, &SceneLoader::FinishLoad);
}

// The loading screen is freed before the event, so a SceneLoaded handler can make a new request.
// The removal flag is read afterwards, so the handler can still influence it.
void SceneLoader::FinishLoad() {
    State().requestInFlight = false;
    State().sceneLoaded.Invoke();
    if (State().autoRemoveSceneLoader) RemoveSceneLoader();
}

void SceneLoader::FinishUnload() {
    State().requestInFlight = false;
    State().sceneUnloaded.Invoke(State().sceneNameToUnload);
    if (State().autoRemoveSceneLoader) RemoveSceneLoader();
}

// Raises SceneLoaderRemoved as soon as the unload is requested, without waiting for it, and also
// when a single-scene load has already replaced the loading scene.
void SceneLoader::RemoveLoadingScene() {
    Engine::SceneManager& scenes = Scenes();
    Engine::Scene* loading = scenes.GetSceneByName(LOADING_SCENE_NAME);
    if (loading != nullptr && loading->isLoaded()) scenes.UnloadSceneAsync(*loading);
    State().sceneLoaderRemoved.Invoke();
}

// Runs the callback inside this call if the operation is already done, otherwise at the end of a
// later frame. The callback should therefore not rely on the loader still existing.
void SceneLoader::WhenDone(const std::shared_ptr<Engine::AsyncOperation>& operation, std::function<void()> done) {
    if (operation->isDone()) {
        done();
        return;
    }
    State().waiting.push_back({operation, std::move(done)});
    if (!State().poll.attached())
        State().poll =
            Engine::Application::Current().AddSystem(Engine::FramePhase::EndOfFrame, POLL_SYSTEM_KEY, &PollOperations);
}

}
