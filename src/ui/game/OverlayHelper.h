#pragma once

#include "core/NavigationService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::UI {

// A panel that is shown only in some of the app's navigation states; it follows every state change.
class OverlayHelper : public Engine::Component {
public:
    using NavigationState = Services::NavigationService::NavigationState;

    void Show(bool animate);
    void Hide(bool animate);

    Engine::Ref<Brambly::Library::Navigation::Panel> panel;

protected:
    // Follows the navigation service from now on.
    void Listen(Services::NavigationService& navService);
    // The service's events skip the handlers of a destroyed object, so nothing is removed when it goes.
    virtual void ShowHideStateDependent(NavigationState state, bool animate) = 0;

private:
    void OnStateInitialized();
    void OnStateChanged();

    Services::NavigationService* _navService = nullptr;
};

}
