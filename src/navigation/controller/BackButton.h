#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brambly::Library::Navigation {

class NavigationController;

// Passes a click of the button on its object (or any call) on as a back press of the current screen.
class BackButton : public Engine::Component {
public:
    // The linked controller, else the registered one (then remembered); nothing without a current screen.
    void OnBackButtonClicked();

    Engine::Ref<NavigationController> navigationController;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}
