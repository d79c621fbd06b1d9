#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() { DestroyAllObjects(); }

void Scene::AddRoot(GameObject& object) { _roots.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) { std::erase(_roots, &object); }

void Scene::DestroyAllObjects() {
    CallbackScope scope;
    // Walk snapshots: a root may already be on its way out (re-entrant unload), and OnDestroy may create
    // new roots, which a later pass takes too.
    for (int pass = 0; pass < 8 && !_roots.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots(_roots.rbegin(), _roots.rend());
        for (auto& root : roots) Object::DestroyImmediate(root.Get());
    }
}

}  // namespace Engine
