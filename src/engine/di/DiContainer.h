#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// Binds each service type to one existing instance (not owned). Resolve by the bound type exactly:
// bind an interface explicitly with Bind<IService>(impl) to resolve it by the interface.
class DiContainer {
public:
    // This function completely overwrites an earlier binding of T.
    template <class T>
    void Bind(T& instance) {
        _bindings[std::type_index(typeid(T))] = const_cast<void*>(static_cast<const void*>(&instance));
    }
    template <class T>
    void Unbind() {
        _bindings.erase(std::type_index(typeid(T)));
    }
    template <class T>
    bool Has() const {
        return _bindings.count(std::type_index(typeid(T))) != 0;
    }
    // The bound instance, or nullptr.
    template <class T>
    T* TryResolve() const {
        auto it = _bindings.find(std::type_index(typeid(T)));
        return it == _bindings.end() ? nullptr : static_cast<T*>(it->second);
    }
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
    static void ReportMissing(const std::type_info& type);
    std::unordered_map<std::type_index, void*> _bindings;
};

}  // namespace Engine
