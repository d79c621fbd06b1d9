#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class DiContainer;

namespace detail {
// The instance bound to exactly `type`, or nullptr; a null container has none. Out of line, so the many
// files that add components need not see the container.
void* ResolveService(const DiContainer* container, const std::type_info& type);
}  // namespace detail

// A type declares `void Construct(A& a, B* b, ...)` to receive services from the DiContainer before
// its Awake. A reference parameter needs its service bound (otherwise Construct is not called and false is
// returned); a pointer parameter is optional and receives nullptr when unbound. One Construct per class:
// a derived class's Construct hides its base's and should call it itself. Construct must be public and not
// overloaded, or it is not found.
template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

namespace detail {

template <class M>
struct ConstructTraits;
template <class C, class... P>
struct ConstructTraits<void (C::*)(P...)> {
    using Params = std::tuple<P...>;
};
template <class C, class... P>
struct ConstructTraits<void (C::*)(P...) noexcept> {
    using Params = std::tuple<P...>;
};

template <class P>
struct ServiceArg;
template <class S>
struct ServiceArg<S&> {
    using Service = std::remove_cv_t<S>;
    static constexpr bool required = true;
    static S& From(Service* s) { return *s; }
};
template <class S>
struct ServiceArg<S*> {
    using Service = std::remove_cv_t<S>;
    static constexpr bool required = false;
    static S* From(Service* s) { return s; }
};

template <class T, class... P>
bool CallConstruct(T& target, DiContainer* container, std::tuple<P...>*) {
    std::tuple<typename ServiceArg<P>::Service*...> services{static_cast<typename ServiceArg<P>::Service*>(
        ResolveService(container, typeid(typename ServiceArg<P>::Service)))...};
    bool complete = true;
    std::apply([&](auto*... s) { ((complete = complete && (s != nullptr || !ServiceArg<P>::required)), ...); },
               services);
    if (!complete) return false;
    std::apply([&](auto*... s) { (target.*(&T::Construct))(ServiceArg<P>::From(s)...); }, services);
    return true;
}

}  // namespace detail

// Calls target.Construct(...) with services from the container; false (nothing called) when a required
// service is missing. Types without Construct return true.
template <class T>
bool InjectConstruct(T& target, DiContainer* container) {
    if constexpr (HasConstruct<T>) {
        using Params = typename detail::ConstructTraits<decltype(&T::Construct)>::Params;
        return detail::CallConstruct(target, container, static_cast<Params*>(nullptr));
    } else {
        return true;
    }
}

}  // namespace Engine
