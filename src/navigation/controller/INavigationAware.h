#pragma once

#include "navigation/controller/INavigationScreen.h"

namespace Brambly::Library::Navigation {

// A view that hears when its screen is navigated to and from, and when either has finished.
class INavigationAware {
public:
    virtual ~INavigationAware() = default;

    virtual void OnNavigatedTo(NavigationBag parameters) = 0;
    virtual void OnNavigatedToComplete(NavigationBag parameters) = 0;
    virtual void OnNavigatedFrom(NavigationBag parameters) = 0;
    virtual void OnNavigatedFromComplete(NavigationBag parameters) = 0;
};

}
