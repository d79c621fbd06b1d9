#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "navigation/controller/INavigationScreen.h"
#include "navigation/controller/StringKvp.h"

#include <vector>

namespace Brambly::Library::Navigation {

class NavigationController;
class NavigationScreen;

// A navigation set up in the scene, run from a UI event (a button's click).
class NavigationCommandMB : public Engine::Component {
public:
    static constexpr const char* NOT_LINKED = "NavigationController not linked and defined for NavigationCommandMB ";

    // A new bag on every call, one text entry per configured pair.
    NavigationBag GetNavigationParameters() const;
    // Asks the linked controller to run this command; MissingReferenceError without one.
    void NavigateTo();

    Engine::Ref<NavigationController> navigationController;
    std::vector<StringKvp> navigationParameters;
    Engine::Ref<NavigationScreen> targetScreen;
    bool animate = true;
    bool setAsRootScreen = false;
};

}
