#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() { DestroyAllObjects(); }

void Scene::AddRoot(GameObject& object) { _roots.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) { std::erase(_roots, &object); }

void Scene::DestroyAllObjects() {
    CallbackScope scope;
    // Destroying a root removes it from the list; objects created meanwhile go too.
    while (!_roots.empty()) Object::DestroyImmediate(_roots.back());
}

}  // namespace Engine
