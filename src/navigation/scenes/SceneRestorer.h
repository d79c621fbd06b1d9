#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class KeyValueStore;
}

namespace Brambly::Library::SceneManagement {

// Reopens the scene SceneSaver remembered, once per run and only when no load is pending; falls back to
// the default scene when nothing is remembered or the remembered scene no longer exists.
class SceneRestorer : public Engine::Component {
public:
    void Construct(Engine::KeyValueStore& store) { _store = &store; }

    // This function completely overwrites the previous default.
    void SetDefaultSceneName(std::string name) { _defaultSceneName = std::move(name); }

    static bool SceneRestored();
    // Lets the next restorer act again, as in a new run.
    static void ResetSceneRestored();

protected:
    void Start() override;

private:
    Engine::KeyValueStore* _store = nullptr;
    std::string _defaultSceneName;
};

}
