/*
 * Builds copies of a template by running its builder on a new root object, and keeps the templates
 * in a map by path. The copy is tracked by handle, since the builder or the activation after it
 * may destroy the object.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

Prefab::Prefab(std::string name, Builder builder, bool activeRoot)
    : _name(std::move(name)), _builder(std::move(builder)), _activeRoot(activeRoot) {}

GameObject* Prefab::Instantiate(GameObject* parent) const {
    GameObject* root = GameObject::Create(_name + "(Clone)", parent);
    // Taken before the builder runs, because root may dangle afterwards and could no longer be
    // asked for it.
    ObjectHandle handle = root->handle();
    root->SetActive(false);
    if (_builder) _builder(*root);
    if (!ObjectRegistry::IsAlive(handle)) return nullptr;
    if (_activeRoot) root->SetActive(true);
    return ObjectRegistry::IsAlive(handle) ? root : nullptr;
}

GameObject* Prefab::Instantiate(RectTransform& parent) const { return Instantiate(&parent.gameObject()); }

void PrefabRegistry::Register(std::string path, Prefab::Builder builder, bool activeRoot) {
    std::size_t slash = path.find_last_of('/');
    // The name is cut out before path is moved into the map below.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    _prefabs.insert_or_assign(std::move(path),
                              std::make_shared<const Prefab>(std::move(name), std::move(builder), activeRoot));
}

PrefabPtr PrefabRegistry::Find(std::string_view path) const {
    auto found = _prefabs.find(path);
    return found != _prefabs.end() ? found->second : nullptr;
}

}  // namespace Engine
