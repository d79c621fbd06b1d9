#pragma once

#include "navigation/NavigationParameters.h"
#include "navigation/ParameterEvent.h"

#include <memory>

namespace Brambly::Library::Navigation {

class NGNTransition;

using NavigationBag = std::shared_ptr<NavigationParameters>;

// One full screen of the navigation: shows and hides its panel and tells its views.
class INavigationScreen {
public:
    virtual ~INavigationScreen() = default;

    virtual ParameterEvent& PanelCloseFinished() = 0;
    virtual ParameterEvent& PanelOpenFinished() = 0;
    virtual void Open(NavigationBag parameters, bool animate) = 0;
    virtual void Close(NavigationBag parameters, bool animate) = 0;
    virtual void Close(const std::shared_ptr<NGNTransition>& transition, NavigationBag parameters, bool animate) = 0;
    virtual void NavigateTo(NavigationBag parameters, bool animate) = 0;
    virtual void NavigateFrom(NavigationBag parameters, bool animate, bool disableClosePanelOnNavigateFrom) = 0;
    virtual void OnBackPressed() = 0;
    // Draws the screen above its siblings, first activating its object when asked to.
    virtual void SetToTop(bool activate) = 0;
};

}
