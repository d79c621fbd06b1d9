/*
 * Turns registered builder functions into loaded scenes and tracks which scene is active.
 * LoadScene works at once, while the async calls queue requests that ProcessPendingOperations runs
 * in order in a later frame; both ways end in BuildScene and UnloadNow. User callbacks run in the
 * middle of these steps and may call back in, so the code copies what it needs, looks scenes up
 * again by handle and holds objects through weak refs.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

// Kept outside _scenes, so lookups and single loads never reach it. Later scenes take their
// handles from _nextHandle.
SceneManager::SceneManager() : _kept(new Scene("DontDestroyOnLoad", 0)) { _kept->_loaded = true; }

SceneManager::~SceneManager() { DestroyEverything(); }

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder; scenes already built from the old one stay as
    // they are.
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return _builders.find(name) != _builders.end(); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("Scene '{0}' cannot be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    CallbackScope scope;
    // Copied because the name may view text owned by an object that the unload destroys.
    std::string key = it->first;
    if (mode == LoadSceneMode::Single) UnloadAllForSingleLoad();
    return &BuildScene(key, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '{0}' cannot be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({PendingOperation::Kind::Load, std::string(name), mode, 0, operation, Time::frameCount()});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Warning("Scene '{0}' cannot be unloaded: it is not loaded", name);
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // The kept scene counts as loaded, so it needs its own test to be refused.
    if (!scene._loaded || &scene == _kept.get()) {
        Log::Warning("Scene '{0}' cannot be unloaded: it is not loaded", scene.name());
        return nullptr;
    }
    // A second request for the same scene shares the operation already queued.
    for (const PendingOperation& p : _pending)
        if (p.kind == PendingOperation::Kind::Unload && p.sceneHandle == scene.handle()) return p.operation;
    auto operation = std::make_shared<AsyncOperation>();
    // Stores the handle, not a pointer, since the scene may be gone when the request runs. The
    // mode is only a filler for unloads.
    _pending.push_back({PendingOperation::Kind::Unload, scene.name(), LoadSceneMode::Single, scene.handle(), operation,
                        Time::frameCount()});
    return operation;
}

// If a name is loaded more than once, the scene loaded first wins.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
    for (const auto& s : _scenes)
        if (s->handle() == handle) return s.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // Comparing the pointer found by handle rejects the kept scene and scenes already unloaded.
    if (GetSceneByHandle(scene.handle()) != &scene || !scene._loaded) return false;
    Scene* previous = _active;
    _active = &scene;
    if (previous != &scene) activeSceneChanged.Invoke(previous, &scene);
    return true;
}

void SceneManager::ProcessPendingOperations(std::int64_t frame) {
    CallbackScope scope;
    // Frees scenes unloaded since the last call, which were held so that references stayed valid.
    _retired.clear();
    // A request stamped 10 waits for frame 11, so one that a callback queues in the current frame
    // does not run in this loop.
    while (!_pending.empty() && _pending.front().requestedFrame < frame) {
        PendingOperation& front = _pending.front();
        // Data is copied and the entry popped before callbacks run, because popping ends the life
        // of front and callbacks may queue more.
        std::shared_ptr<AsyncOperation> operation = front.operation;
        if (front.kind == PendingOperation::Kind::Load) {
            if (!operation->_allowSceneActivation) {
                // Like a load that finished reading and waits to be switched in; later requests queue behind.
                operation->_progress = 0.9f;
                return;
            }
            std::string name = front.name;
            LoadSceneMode mode = front.mode;
            _pending.pop_front();
            if (mode == LoadSceneMode::Single) UnloadAllForSingleLoad();
            if (_builders.find(name) != _builders.end()) BuildScene(name, mode);
        } else {
            int handle = front.sceneHandle;
            _pending.pop_front();
            // A scene that an earlier request already unloaded is skipped, and the operation still
            // completes.
            if (Scene* scene = GetSceneByHandle(handle)) UnloadNow(*scene);
        }
        // Set before the event, so handlers see a finished operation.
        operation->_progress = 1.0f;
        operation->_done = true;
        operation->completed.Invoke(*operation);
    }
}

Scene& SceneManager::BuildScene(const std::string& name, LoadSceneMode mode) {
    CallbackScope scope;
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name, _nextHandle++)));
    Scene& scene = *_scenes.back();
    Scene* previousActive = _active;
    if (_active == nullptr) _active = &scene;
    // The outer scene is saved because a builder may load another scene; new objects then go to
    // the inner one until it is finished.
    Scene* outerBuilding = std::exchange(_building, &scene);
    SceneBuilder builder = _builders.at(name);  // a copy: the builder may register scenes itself
    builder(scene);
    _building = outerBuilding;
    scene._loaded = true;
    // Roots are refreshed only after the whole scene is built, from a snapshot, since activation
    // may add or destroy roots.
    std::vector<Ref<GameObject>> roots(scene._roots.begin(), scene._roots.end());
    for (auto& root : roots)
        if (GameObject* live = root.Get()) live->RefreshActiveInHierarchy();
    if (previousActive != _active) activeSceneChanged.Invoke(previousActive, _active);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::UnloadNow(Scene& scene) {
    CallbackScope scope;
    // Runs while the scene is still listed and active, so destruction callbacks can look it up.
    scene.DestroyAllObjects();
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // A destruction callback may already have unloaded this scene.
    if (it == _scenes.end()) return;
    // Taken out of the list before the events, so lookups miss it while handlers still get a valid
    // reference.
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    owned->_loaded = false;
    if (_active == &scene) {
        // The oldest remaining scene takes over, or none.
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
        activeSceneChanged.Invoke(&scene, _active);
    }
    if (_building == &scene) _building = nullptr;
    sceneUnloaded.Invoke(scene);
    _retired.push_back(std::move(owned));
}

void SceneManager::UnloadAllForSingleLoad() {
    while (!_scenes.empty()) UnloadNow(*_scenes.back());
}

// The scene being built comes before the active one, so a builder's objects land in its own scene.
// With neither, an empty scene is made without raising events.
Scene& SceneManager::SceneForNewObjects() {
    if (_building != nullptr) return *_building;
    if (_active != nullptr) return *_active;
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled", _nextHandle++)));
    _active = _scenes.back().get();
    _active->_loaded = true;
    return *_active;
}

void SceneManager::DestroyEverything() {
    CallbackScope scope;
    // Queued operations are dropped without completing, and no unload events are raised below.
    _pending.clear();
    _retired.clear();
    while (!_scenes.empty()) {
        _scenes.back()->DestroyAllObjects();
        _scenes.pop_back();
    }
    _active = nullptr;
    // Emptied last, so its objects outlive those of the ordinary scenes.
    if (_kept) _kept->DestroyAllObjects();
}

}  // namespace Engine
