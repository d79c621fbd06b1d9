#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/navigation/NavigationService.h"

#include <vector>

namespace Brambly::Library::Navigation {
class Panel;
}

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
class OverlayHelper : public Engine::Component {
public:
    void Construct(Services::NavigationService& navService) { _navService = &navService; }

    OverlayKind kind = OverlayKind::MainMenu;
    Engine::Ref<Brambly::Library::Navigation::Panel> panel;

    bool ShownIn(Services::NavigationService::NavigationState state) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(bool animate);
    void OnInitialized() { Apply(false); }
    void OnChanged() { Apply(OverlayRuleOf(kind).animated); }

    Services::NavigationService* _navService = nullptr;
};

}
