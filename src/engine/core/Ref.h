#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

// Weak handle to an Object (or to an interface implemented by one). Reads as empty once the target is
// destroyed; holding one never keeps anything alive. Compare with nullptr to ask whether the target lives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : _handle(other.handle()), _target(other.Unchecked()) {}

    // The target, or nullptr once it is gone.
    T* Get() const { return _target != nullptr && ObjectRegistry::IsAlive(_handle) ? _target : nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p != nullptr && "Ref used after its target was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { *this = Ref(); }
    ObjectHandle handle() const { return _handle; }
    // The stored pointer without the liveness check; only for identity (never dereference).
    T* Unchecked() const { return _target; }

    // Identity comparison: two refs to the same target stay equal after it dies.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }
    friend bool operator<(const Ref& a, const Ref& b) { return a._handle < b._handle; }

private:
    void Assign(T* target) {
        if (target == nullptr) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr || !object->IsAlive()) return;
        _handle = object->handle();
        _target = target;
    }

    ObjectHandle _handle;
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept {
        return std::hash<Engine::ObjectHandle>{}(r.handle());
    }
};
