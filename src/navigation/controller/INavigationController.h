/*
 * Sets out what callers may ask of a navigation stack: moves forward by command, by single screen
 * or by list, steps back, and detached opens and closes that leave the stack alone.
 */
#pragma once

#include "navigation/controller/INavigationScreen.h"

#include <vector>

namespace Brambly::Library::Navigation {

class NavigationCommandMB;

// The navigation stack of one UI scene, plus screens opened outside it.
class INavigationController {
public:
    virtual ~INavigationController() = default;

    virtual INavigationScreen* CurrentScreen() const = 0;
    virtual void NavigateTo(const NavigationCommandMB& command) = 0;
    virtual void NavigateTo(INavigationScreen& targetScreen, NavigationBag parameters, bool setRootScreen,
                            bool animate) = 0;
    // In NavigationController the first screen becomes the new root, the others are pushed in
    // order, and animate reaches only the first and the last.
    virtual void NavigateTo(const std::vector<INavigationScreen*>& targetScreens, NavigationBag parameters,
                            bool animate) = 0;
    virtual void NavigateBack(bool animate) = 0;
    virtual void NavigateBack(NavigationBag parameters, bool animate) = 0;
    virtual bool CanNavigateBack() const = 0;
    virtual void OpenDetached(const NavigationCommandMB& command) = 0;
    virtual void OpenDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) = 0;
    virtual void CloseDetached(const NavigationCommandMB& command) = 0;
    virtual void CloseDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) = 0;
};

}
