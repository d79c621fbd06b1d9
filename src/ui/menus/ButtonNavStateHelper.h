#pragma once

#include "core/NavigationService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quillet::UI {

class MenuButtonView;

// Shows a menu button selected exactly in the navigation states it stands for (the footer's home button
// on the game selection, its about button on the about page).
class ButtonNavStateHelper : public Engine::Component {
public:
    void Construct(Services::NavigationService& navService) { _navService = &navService; }

    Engine::Ref<MenuButtonView> menuButton;
    std::vector<Services::NavigationService::NavigationState> selectedIn;

    void UpdateState();

protected:
    void Awake() override;
    // Also here: a button first shown after the first state was known has missed that event.
    void Start() override { UpdateState(); }
    void OnDestroy() override;

private:
    Services::NavigationService* _navService = nullptr;
};

}
