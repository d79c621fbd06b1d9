#pragma once

#include "core/NavigationService.h"
#include "ui/game/OverlayHelper.h"

#include <vector>

namespace Quillet::UI {

// The menu's state-dependent decorations: which navigation states each one is shown in.
enum class OverlayKind {
    MainMenu,
    MainMenuFooter,
    MainMenuThemeText,
    MainMenuHighscoreText,
    MainMenuPuzzleText,
    About,
    Game,
    GameSelectionBackground,
    HighscoreBackground,
    GameBackground,
    AboutBackground,
};

struct OverlayRule {
    std::vector<Services::NavigationService::NavigationState> shownIn;
    // Animated on every change after the first known state; backgrounds never animate.
    bool animated = true;
};

OverlayRule OverlayRuleOf(OverlayKind kind);

// Shows its panel exactly in the navigation states of its kind: without animation when the first state
// becomes known (and when it is made after that), animated on later changes when its kind animates.
class MenuOverlayHelper : public OverlayHelper {
public:
    void Construct(Services::NavigationService& navService) {
        _navService = &navService;
        Listen(navService);
    }

    OverlayKind kind = OverlayKind::MainMenu;

    bool ShownIn(NavigationState state) const;

protected:
    void Start() override;
    void ShowHideStateDependent(NavigationState state, bool animate) override;

private:
    Services::NavigationService* _navService = nullptr;
};

}
