#pragma once

namespace Quillet::Services {

// What the game core needs of the app's navigation service.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    virtual void NavigateToGameSelection(bool animate) = 0;
};

}
