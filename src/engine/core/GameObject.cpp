/*
 * Builds the object tree, switches parts of it on and off, and tears it down. The tree itself
 * lives in the parent and child pointers of the transforms, while a scene lists only its roots. An
 * object's effective activity is cached and derived from its own switch, its parent's cached value
 * (the scene's loaded flag for a root) and whether it is being destroyed, so a change has to be
 * pushed down from the top. Component callbacks can alter the tree while it is being walked, which
 * is why these paths open a callback scope and use snapshots, index loops or handles. Destruction
 * runs callbacks first, then empties handles, then unlinks the top object and buries it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"

namespace Engine {

namespace {

// Appends in pre-order, so a parent precedes its descendants: A with children B and D, where B has
// child C, gives A, B, C, D. DestroyNow takes its callback order from this.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    RectTransform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i).gameObject(), out);
}

// An inactive object ends the search of its whole branch, because nothing below it can be active.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    RectTransform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = FindActive(t.GetChild(i).gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : Object(std::move(name)), _scene(&scene) {
    auto transform = std::make_unique<RectTransform>();
    transform->_gameObject = this;
    _transform = transform.get();
    // Goes straight into the list instead of through AttachComponent, which makes the transform
    // component 0 and skips the RegisterComponent call made there.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children were destroyed (lifecycle and handles) together with this object; only memory is left.
    for (RectTransform* child : _transform->_children) delete &child->gameObject();
    _transform->_children.clear();
    // Frees the transform too, so the child list it holds has to be walked before this.
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    assert(Application::HasCurrent() && "GameObjects need a running Application");
    if (parent != nullptr && !parent->IsAlive()) parent = nullptr;
    Scene& scene = parent != nullptr ? parent->scene() : Application::Current().Scenes().SceneForNewObjects();
    auto* object = new GameObject(std::move(name), scene);
    if (parent != nullptr) {
        object->_transform->_parent = parent->_transform;
        parent->_transform->_children.push_back(object->_transform);
        // Copying the flag is enough here: the object has no children yet and no component besides
        // its transform.
        object->_activeInHierarchy = parent->_activeInHierarchy;
    } else {
        scene.AddRoot(*object);
        object->_activeInHierarchy = scene._loaded;
    }
    return object;
}

GameObject* GameObject::Create(std::string name, RectTransform& parent) {
    return Create(std::move(name), &parent.gameObject());
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    assert(Application::HasCurrent() && "GameObjects need a running Application");
    auto* object = new GameObject(std::move(name), scene);
    scene.AddRoot(*object);
    object->_activeInHierarchy = scene._loaded;
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    if (!Application::HasCurrent()) return nullptr;
    SceneManager& scenes = Application::Current().Scenes();
    auto inScene = [&](const Scene& scene) -> GameObject* {
        for (GameObject* root : scene.GetRootGameObjects())
            if (GameObject* found = FindActive(*root, name)) return found;
        return nullptr;
    };
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (GameObject* found = inScene(scenes.GetSceneAt(i))) return found;
    return inScene(scenes.keptObjectsScene());
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object._transform->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: {0}", object.name());
        return;
    }
    Scene& kept = Application::Current().Scenes().keptObjectsScene();
    if (&object.scene() == &kept) return;
    // Must precede SetSceneRecursive, since scene() would otherwise already name the kept scene
    // and the old one would keep its root entry.
    object.scene().RemoveRoot(object);
    kept.AddRoot(object);
    object.SetSceneRecursive(kept);
    CallbackScope scope;
    object.RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    CallbackScope scope;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

// With its own switch on under an inactive parent, the result is true && false = false; if the
// cache already says false, nothing runs. Stopping there is enough, because descendants depend on
// this object only through the cached value.
void GameObject::RefreshActiveInHierarchy() {
    const RectTransform* parent = _transform->_parent;
    bool parentActive = parent != nullptr ? parent->gameObject()._activeInHierarchy : _scene->_loaded;
    bool now = _activeSelf && parentActive && !_destroying;
    if (now == _activeInHierarchy) return;
    // Stored before any callback, so a nested SetActive compares against the new state.
    _activeInHierarchy = now;
    // Callbacks may add, remove or re-parent things: walk snapshots and skip what died.
    std::vector<Ref<Component>> components(_components.size());
    for (std::size_t i = 0; i < _components.size(); ++i) components[i] = Ref<Component>(_components[i].get());
    for (auto& c : components)
        if (Component* live = c.Get()) live->SyncLifecycle();
    std::vector<Ref<GameObject>> children;
    for (RectTransform* child : _transform->_children) children.emplace_back(&child->gameObject());
    // A child that a callback moved elsewhere is skipped. The others read this object's current
    // flag, not `now`, so they follow a callback that switched it again.
    for (auto& child : children)
        if (GameObject* live = child.Get(); live != nullptr && live->_transform->_parent == _transform)
            live->RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (RectTransform* child : _transform->_children) child->gameObject().SetSceneRecursive(scene);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    if (Application::HasCurrent()) Application::Current().RegisterComponent(*component);
    _components.push_back(std::move(component));
}

bool GameObject::FinishAddComponent(Component& component) {
    // Copied first because Awake or OnEnable may destroy the component; the handle value can still
    // be checked afterwards.
    ObjectHandle handle = component.handle();
    component.SyncLifecycle();
    return ObjectRegistry::IsAlive(handle);
}

void GameObject::DetachComponent(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == _components.end()) return;
    // Ownership is released before the erase, which would otherwise delete the component at once,
    // possibly while its own method is running.
    Component* released = it->release();
    _components.erase(it);
    ObjectRegistry::Bury(released);
}

DiContainer* GameObject::CurrentServices() {
    return Application::HasCurrent() ? &Application::Current().Services() : nullptr;
}

void GameObject::ReportUnboundService(const std::string& componentType) const {
    Log::Error("{0}: Construct was not called on {1}, a service it needs is not bound", name(), componentType);
}

void GameObject::DestroyNow() {
    // Also stops re-entry: a callback that destroys this object or a flagged descendant returns
    // here, and the running pass finishes the job.
    if (_destroying || !IsAlive()) return;
    CallbackScope scope;
    std::vector<GameObject*> subtree;
    CollectSubtree(*this, subtree);
    for (GameObject* o : subtree) o->_destroying = true;
    // OnDisable everywhere first, then OnDestroy, both parents before children.
    for (GameObject* o : subtree) {
        o->_activeInHierarchy = false;
        // Indexed, with the size read each turn, because a callback may add a component and
        // reallocate the vector.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            c._destroyed = true;
            c.SyncLifecycle();
        }
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            // A component whose Awake never ran gets no OnDestroy.
            if (c._awakeCalled && &c != o->_transform) c.SafeCall(&Component::OnDestroy, "OnDestroy");
        }
    // OnDestroy may have added children; they go with the rest.
    subtree.clear();
    CollectSubtree(*this, subtree);
    for (GameObject* o : subtree) {
        for (auto& c : o->_components) {
            // Repeated for components that arrived after the first pass.
            c->_destroyed = true;
            if (Application::HasCurrent()) Application::Current().UnregisterComponent(*c);
            c->UnregisterHandle();
        }
        o->UnregisterHandle();
    }
    RectTransform* parent = _transform->_parent;
    if (parent != nullptr) {
        // The parent's destructor deletes whatever its child list holds, so staying listed would
        // free this object twice.
        std::erase(parent->_children, _transform);
        _transform->_parent = nullptr;
    } else {
        _scene->RemoveRoot(*this);
    }
    // Only the top object is buried, as its destructor deletes the descendants. The scope opened
    // above keeps the memory valid at least until this function ends.
    ObjectRegistry::Bury(this);
}

}  // namespace Engine
