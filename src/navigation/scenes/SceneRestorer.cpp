/*
 * Chooses a scene name when the component starts, the stored one before the default, and passes it
 * to SceneLoader; a flag shared by all restorers stops a second attempt.
 */
#include "navigation/scenes/SceneRestorer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "navigation/scenes/SceneLoader.h"
#include "navigation/scenes/SceneSaver.h"

namespace Brambly::Library::SceneManagement {

namespace {

bool& RestoredFlag() {
    static bool restored = false;
    return restored;
}

}

bool SceneRestorer::SceneRestored() { return RestoredFlag(); }
void SceneRestorer::ResetSceneRestored() { RestoredFlag() = false; }

void SceneRestorer::Start() {
    // A pending load leaves the flag unset, so a restorer started later can still act.
    if (RestoredFlag() || !SceneLoader::SceneNameToLoad().empty()) return;
    // Without a store the name stays empty, which selects the default below.
    std::string name = _store ? _store->GetString(SceneSaver::LAST_LOADED_SCENE_KEY) : std::string();
    // The remembered scene must still be one the app can load (it may have been renamed since).
    if (name.empty() || !Engine::Application::Current().Scenes().HasScene(name)) name = _defaultSceneName;
    // Set before the empty check, so finding nothing to open also uses up the attempt.
    RestoredFlag() = true;
    if (name.empty()) {
        Engine::Log::Warning("SceneRestorer on {0}: no scene remembered and no default scene set", gameObject().name());
        return;
    }
    SceneLoader::Load(name, SceneLoader::SceneLoadingMode::SingleScene,
                      SceneLoader::SceneLoadingStyle::LoadingScreenHardSwitch, true);
}

}
