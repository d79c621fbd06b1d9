#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

namespace Engine {

// Binds each service type to one existing instance (not owned). Resolve by the bound type exactly:
// bind an interface explicitly with Bind<IService>(impl) to resolve it by the interface. An instance that
// is an engine object counts as unbound once it is destroyed.
class DiContainer {
public:
    // This function completely overwrites an earlier binding of T.
    template <class T>
    void Bind(T& instance) {
        _bindings[std::type_index(typeid(T))] = {const_cast<void*>(static_cast<const void*>(&instance)),
                                                 detail::AliveHandleOf(&instance)};
    }
    template <class T>
    void Unbind() {
        _bindings.erase(std::type_index(typeid(T)));
    }
    template <class T>
    bool Has() const {
        return TryResolve<T>() != nullptr;
    }
    // The bound instance, or nullptr.
    template <class T>
    T* TryResolve() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    // The instance bound to exactly `type`, or nullptr.
    void* Find(const std::type_info& type) const;
    // The bound instance; logs an error and returns nullptr when T is not bound.
    template <class T>
    T* Resolve() const {
        T* found = TryResolve<T>();
        if (found == nullptr) ReportMissing(typeid(T));
        return found;
    }
    void Clear() { _bindings.clear(); }
    std::size_t size() const { return _bindings.size(); }

private:
    struct Binding {
        void* instance;
        ObjectHandle alive;  // null when the instance is no engine object
    };

    static void ReportMissing(const std::type_info& type);
    std::unordered_map<std::type_index, Binding> _bindings;
};

}  // namespace Engine
