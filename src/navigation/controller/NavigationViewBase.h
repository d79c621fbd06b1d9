#pragma once

#include "engine/core/Ref.h"
#include "library/ioc/Container.h"
#include "navigation/controller/IBackButtonAware.h"
#include "navigation/controller/INavigationAware.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/mvvm/ViewBase.h"

namespace Brambly::Library::Navigation {

// Base of every screen view: a view of VM that hears its screen's navigation callbacks. The callbacks do
// nothing here; a back press goes back on the linked (or registered) controller, animated.
template <class VM>
class NavigationViewBase : public MVVM::ViewBase<VM>, public INavigationAware, public IBackButtonAware {
public:
    void OnNavigatedTo(NavigationBag) override {}
    void OnNavigatedToComplete(NavigationBag) override {}
    void OnNavigatedFrom(NavigationBag) override {}
    void OnNavigatedFromComplete(NavigationBag) override {}

    void OnBackPressed() override {
        if (NavigationController* controller = Controller()) controller->NavigateBack(nullptr, true);
    }

    Engine::Ref<NavigationController> navigationController;

protected:
    NavigationController* Controller() const {
        if (NavigationController* linked = navigationController.Get()) return linked;
        return IoC::Container::Instance().Resolve<NavigationController>();
    }
};

}
