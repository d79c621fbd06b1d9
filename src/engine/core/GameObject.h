#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Construct.h"

namespace Engine {

class Scene;

// A node of a scene: a name, an active switch, a RectTransform (always its first component) and
// further components. Owned by its parent (or by its scene, as a root object).
class GameObject final : public Object {
public:
    // Creates an active object. Without a parent it becomes a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    static GameObject* Create(std::string name, GameObject& parent) { return Create(std::move(name), &parent); }
    static GameObject* Create(std::string name, RectTransform& parent);
    static GameObject* Create(std::string name, Scene& scene);
    // First active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);
    // Moves a root object into the scene that survives scene changes (non-root objects: warning, ignored).
    static void DontDestroyOnLoad(GameObject& object);

    ~GameObject() override;

    RectTransform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // This function completely overwrites the previous switch. Deactivation stops the routines of the
    // components below; OnEnable / OnDisable run for every component whose state changes.
    void SetActive(bool active);

    // Constructs T(args...), injects Construct(...) services, then (on an active object) Awake and OnEnable.
    // Returns nullptr if the component destroyed itself (or its object) during that.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // T may be a class or an interface (found through dynamic_cast).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first. Without includeInactive, objects that are not
    // active in the hierarchy are skipped (and an inactive self finds nothing).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(_components.size()); }

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;
    friend class Application;

    GameObject(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component);
    // Awake / OnEnable of a freshly added component; false if it did not survive them.
    bool FinishAddComponent(Component& component);
    void DetachComponent(Component& component);
    // Recomputes activeInHierarchy below this object and runs the lifecycle calls that follow.
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene& scene);
    static DiContainer* CurrentServices();
    void ReportUnboundService(const std::string& componentType) const;

    template <class T, class Visit>
    static bool VisitComponents(const GameObject& object, Visit&& visit);

    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, RectTransform>, "every GameObject already has its RectTransform");
    CallbackScope scope;
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    AttachComponent(std::move(owned));
    if constexpr (HasConstruct<T>) {
        if (!InjectConstruct(*component, CurrentServices())) ReportUnboundService(TypeName<T>());
    }
    return FinishAddComponent(*component) ? component : nullptr;
}

template <class T, class Visit>
bool GameObject::VisitComponents(const GameObject& object, Visit&& visit) {
    for (const auto& c : object._components) {
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            const Component& component = *c;
            if (typeid(component) != typeid(T)) continue;
            if (visit(static_cast<T*>(c.get()))) return true;
        } else if (T* t = dynamic_cast<T*>(c.get())) {
            if (visit(t)) return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponent() const {
    T* found = nullptr;
    VisitComponents<T>(*this, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> all;
    VisitComponents<T>(*this, [&](T* t) {
        all.push_back(t);
        return false;
    });
    return all;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < _transform->childCount(); ++i)
        if (T* found = _transform->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> all;
    if (!includeInactive && !_activeInHierarchy) return all;
    VisitComponents<T>(*this, [&](T* t) {
        all.push_back(t);
        return false;
    });
    for (int i = 0; i < _transform->childCount(); ++i) {
        auto below = _transform->GetChild(i).gameObject().GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o != nullptr;
         o = o->_transform->parent() != nullptr ? &o->_transform->parent()->gameObject() : nullptr) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> all;
    for (const GameObject* o = this; o != nullptr;
         o = o->_transform->parent() != nullptr ? &o->_transform->parent()->gameObject() : nullptr) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        auto own = o->GetComponents<T>();
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

}  // namespace Engine
