#pragma once

#include "engine/core/Component.h"

namespace Engine {
class KeyValueStore;
}

namespace Brambly::Library::SceneManagement {

// Remembers the active scene under "lastLoadedSceneName" when it starts, so a later run can reopen it.
class SceneSaver : public Engine::Component {
public:
    static constexpr const char* LAST_LOADED_SCENE_KEY = "lastLoadedSceneName";

    void Construct(Engine::KeyValueStore& store) { _store = &store; }

protected:
    void Start() override;

private:
    Engine::KeyValueStore* _store = nullptr;
};

}
