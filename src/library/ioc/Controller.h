#pragma once

#include "library/ioc/Container.h"
#include "library/ioc/Singleton.h"

#include <stdexcept>
#include <vector>

namespace Brambly::Library::IoC {

// The scene's registry wiring: registers its components, and the navigation screen (of type TScreen) on the
// object of each of its navigation views. Destroying it empties the registry.
template <class TScreen>
class Controller : public Singleton<Controller<TScreen>> {
public:
    std::vector<Engine::Ref<Engine::Component>> componentsToRegister;
    std::vector<Engine::Ref<Engine::Component>> navigationViews;

    // Registers what the lists hold (again registering an entry changes nothing, the first one wins); runs
    // when the component awakes and may be called once more after filling the lists of an added component.
    // Throws std::logic_error for a view without a navigation screen.
    void RegisterAll();

protected:
    void Awake() override { RegisterAll(); }
    void OnDestroy() override {
        Container::Reset();
        Singleton<Controller<TScreen>>::OnDestroy();
    }
};

template <class TScreen>
void Controller<TScreen>::RegisterAll() {
    Container& container = Container::Instance();
    for (const auto& component : componentsToRegister)
        if (component) container.RegisterInstance(*component.Get());
    for (const auto& view : navigationViews) {
        if (!view) continue;
        auto* screen = dynamic_cast<Engine::Component*>(view->gameObject().template GetComponent<TScreen>());
        if (screen == nullptr) {
            throw std::logic_error("navigation view " + view->gameObject().name() + " has no navigation screen");
        }
        container.RegisterInstanceForNavigation(*view.Get(), *screen);
    }
}

}
