/*
 * Writes the active scene's name to the key-value store on start and saves at once; without a
 * store or an active scene nothing is written.
 */
#include "navigation/scenes/SceneSaver.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace Brambly::Library::SceneManagement {

void SceneSaver::Start() {
    const Engine::Scene* active = Engine::Application::Current().Scenes().GetActiveScene();
    if (_store == nullptr || active == nullptr) return;
    _store->SetString(LAST_LOADED_SCENE_KEY, active->name());
    _store->Save();
}

}
