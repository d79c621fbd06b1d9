#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

class GameObject;

// Base of everything that can be destroyed and referred to through Ref<T>.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Unique per process, never reused.
    int GetInstanceID() const { return _instanceId; }
    ObjectHandle handle() const { return _handle; }
    // False from the moment the object is destroyed (immediately or at the deferred point).
    bool IsAlive() const { return ObjectRegistry::IsAlive(_handle); }

    // Destroys after this frame's late update (before rendering). A null or dead object is ignored.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Destroys at the first deferred-destroy point at least `delaySeconds` of game time from now.
    static void Destroy(Object* object, float delaySeconds);
    // Destroys now: OnDisable / OnDestroy run before this returns and handles read empty.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

    // All components of type T (classes or interfaces) on objects of the loaded scenes, in hierarchy order.
    // The files that call these include GameObject.h.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name = {});
    // Carries out the destruction; GameObject and Component implement it.
    virtual void DestroyNow();
    void UnregisterHandle();

private:
    friend class Application;
    friend class GameObject;
    friend class Component;
    std::string _name;
    ObjectHandle _handle;
    int _instanceId;
    bool _destroyRequested = false;
};

namespace detail {

// U under a name that depends on T: a template that uses it is checked where it is used, so a header can
// offer lookups over a type it only declares, and only the files that call them need the whole type.
template <class T, class U>
struct Deferred {
    using type = U;
};

// Every object of the loaded scenes (the kept-alive scene last), parents before children.
std::vector<GameObject*> LoadedGameObjects(bool includeInactive);

// The handle of the Object behind `target` (an Object or an interface one implements); null for others.
template <class T>
ObjectHandle AliveHandleOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target->handle();
    } else if constexpr (std::is_polymorphic_v<T>) {
        const Object* o = dynamic_cast<const Object*>(target);
        return o != nullptr ? o->handle() : ObjectHandle{};
    } else {
        return ObjectHandle{};
    }
}

}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (typename detail::Deferred<T, GameObject>::type* o : detail::LoadedGameObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            found.push_back(o);
        } else {
            auto own = o->template GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (typename detail::Deferred<T, GameObject>::type* o : detail::LoadedGameObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return o;
        } else if (T* t = o->template GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace Engine
