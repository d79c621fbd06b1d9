#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Brambly::Library::IoC {

// Process-wide registry from a component type to one object, and from a view type to its navigation
// screen. The first registration of a type wins. A type with no entry of its own is also found through
// an entry whose object derives from it, so callers may look views up by an interface they implement.
class Container {
public:
    static Container& Instance();
    // Empties the registry; the next use starts a new, empty one.
    static void Reset();

    // Registers `object` under its run-time type; ignored when that type has a live entry.
    void RegisterInstance(Engine::Object& object);
    // Registers `screen` under the run-time type of `view`; ignored when that type has a live entry.
    void RegisterInstanceForNavigation(Engine::Object& view, Engine::Component& screen);

    // The object registered under T (nullptr when it is no T); logs a warning when nothing is registered.
    template <class T>
    T* Resolve() const;
    // As Resolve, but without the warning: for callers that look again every frame until it is there.
    template <class T>
    T* TryResolve() const;
    // The navigation screen registered for the view type TView; logs a warning when there is none.
    template <class TView, class TScreen = Engine::Component>
    TScreen* ResolveNavigationScreen() const;
    // As ResolveNavigationScreen, but without the warning: for a UI that may lack the screen.
    template <class TView, class TScreen = Engine::Component>
    TScreen* TryResolveNavigationScreen() const;

private:
    struct Entry {
        std::type_index type;
        Engine::Ref<Engine::Object> object;
        Engine::Ref<Engine::Object> view;
    };

    static const Entry* FindLive(const std::vector<Entry>& entries, std::type_index type);
    static void Register(std::vector<Entry>& entries, Entry entry);
    static void ReportMissing(const std::type_info& type);

    std::vector<Entry> _instances;
    std::vector<Entry> _screens;
};

template <class T>
T* Container::Resolve() const {
    if (T* found = TryResolve<T>()) return found;
    if (!FindLive(_instances, typeid(T))) ReportMissing(typeid(T));
    return nullptr;
}

template <class T>
T* Container::TryResolve() const {
    static_assert(std::is_polymorphic_v<T>, "registered objects are resolved through dynamic_cast");
    if (const Entry* exact = FindLive(_instances, typeid(T))) return dynamic_cast<T*>(exact->object.Get());
    for (const Entry& entry : _instances)
        if (T* found = dynamic_cast<T*>(entry.object.Get())) return found;
    return nullptr;
}

template <class TView, class TScreen>
TScreen* Container::ResolveNavigationScreen() const {
    if (TScreen* found = TryResolveNavigationScreen<TView, TScreen>()) return found;
    ReportMissing(typeid(TView));
    return nullptr;
}

template <class TView, class TScreen>
TScreen* Container::TryResolveNavigationScreen() const {
    static_assert(std::is_polymorphic_v<TView>, "views are matched through dynamic_cast");
    if (const Entry* exact = FindLive(_screens, typeid(TView))) return dynamic_cast<TScreen*>(exact->object.Get());
    for (const Entry& entry : _screens)
        if (dynamic_cast<TView*>(entry.view.Get()) != nullptr && entry.object)
            return dynamic_cast<TScreen*>(entry.object.Get());
    return nullptr;
}

}
