#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Fills a freshly created scene with its objects. While it runs, GameObject::Create without a parent
// lands in this scene, and the objects stay asleep: once the builder returns they wake up (Awake,
// OnEnable) in hierarchy order, so fields the builder sets are in place for Awake. Construct(...)
// injection still happens inside AddComponent.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes are builder functions registered by name. Loading "Single" unloads every loaded scene first
// (objects kept with DontDestroyOnLoad survive); "Additive" adds the scene to the loaded ones.
// The first loaded scene becomes active; unloading the active scene activates the first remaining one.
// Owned by the Application: Application::Current().Scenes().
class SceneManager {
public:
    // This function completely overwrites a builder registered under the same name.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    // Builds the scene now. Unknown names log an error and return nullptr.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene at the start of a later frame. Unknown names log an error and return nullptr.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the start of a later frame; nullptr (with a warning) when no such scene is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // The first loaded scene with this name, or nullptr.
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByHandle(int handle) const;
    // Loaded scenes in load order (not counting the kept-objects scene).
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene& GetSceneAt(int index) const { return *_scenes[static_cast<std::size_t>(index)]; }
    Scene* GetActiveScene() const { return _active; }
    // False (and nothing changes) when the scene is not loaded.
    bool SetActiveScene(Scene& scene);
    // The scene of objects kept across scene changes; not counted among the loaded scenes.
    Scene& keptObjectsScene() { return *_kept; }

    // Raised after a scene was built, with its load mode.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised after a scene's objects were destroyed; the Scene& is valid during the call only.
    Event<Scene&> sceneUnloaded;
    // Raised with (previous, new) when the active scene changes; either may be nullptr.
    Event<Scene*, Scene*> activeSceneChanged;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

private:
    friend class Application;
    friend class GameObject;

    struct PendingOperation {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        int sceneHandle = 0;
        std::shared_ptr<AsyncOperation> operation;
        std::int64_t requestedFrame = 0;
    };

    // Runs queued operations requested in earlier frames (called by the frame loop).
    void ProcessPendingOperations(std::int64_t frame);
    Scene& BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    void UnloadAllForSingleLoad();
    // The scene new root objects go to; creates an empty "Untitled" scene when none is loaded.
    Scene& SceneForNewObjects();
    void DestroyEverything();

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::deque<PendingOperation> _pending;
    // Unloaded scenes live on until the next frame, so code still running in them finds valid memory.
    std::vector<std::unique_ptr<Scene>> _retired;
    int _nextHandle = 1;
};

}  // namespace Engine
