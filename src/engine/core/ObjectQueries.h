/*
 * Implements the type searches declared in Object, which need the complete GameObject;
 * GameObject.h therefore includes this header at its end. Both walk one list of loaded objects.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

namespace detail {
// Every object of the loaded scenes (the kept-alive scene last), parents before children.
std::vector<GameObject*> LoadedGameObjects(bool includeInactive);
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* o : detail::LoadedGameObjects(includeInactive)) {
        // A GameObject is never in its own component list, so it has to be matched directly.
        if constexpr (std::is_same_v<T, GameObject>) {
            found.push_back(o);
        } else {
            auto own = o->GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    // The full list is built before the search, so even an early hit costs a walk over the loaded
    // scenes.
    for (GameObject* o : detail::LoadedGameObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return o;
        } else if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace Engine
