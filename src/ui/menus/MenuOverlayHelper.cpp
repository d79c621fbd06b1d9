/*
 * Decides from the navigation state whether a menu decoration is visible. OverlayRuleOf maps a
 * kind to its states and its animation flag, ShownIn looks a state up there, and
 * ShowHideStateDependent opens or closes the panel to match. Start applies the current state
 * without animation.
 */
#include "ui/menus/MenuOverlayHelper.h"

#include "engine/core/GameObject.h"
#include "navigation/Panel.h"

#include <algorithm>

namespace Quillet::UI {

namespace {
using State = Services::NavigationService::NavigationState;
}

OverlayRule OverlayRuleOf(OverlayKind kind) {
    switch (kind) {
        case OverlayKind::MainMenu:
            return {{State::GameSelection, State::HighScores, State::Puzzle}, true};
        case OverlayKind::MainMenuFooter:
            return {{State::GameSelection, State::HighScores, State::Puzzle, State::About}, true};
        case OverlayKind::MainMenuThemeText:
            return {{State::GameSelection}, true};
        case OverlayKind::MainMenuHighscoreText:
            return {{State::HighScores}, true};
        case OverlayKind::MainMenuPuzzleText:
            return {{State::Puzzle}, true};
        case OverlayKind::About:
            return {{State::About}, true};
        case OverlayKind::Game:
            return {{State::Game}, true};
        case OverlayKind::GameSelectionBackground:
            // Covers both states, so moving between game selection and puzzles leaves this
            // background standing.
            return {{State::GameSelection, State::Puzzle}, false};
        case OverlayKind::HighscoreBackground:
            return {{State::HighScores}, false};
        case OverlayKind::GameBackground:
            return {{State::Game}, false};
        case OverlayKind::AboutBackground:
            return {{State::About}, false};
    }
    // A value outside the enum gets an empty state list, so its panel is shown in no state.
    return {};
}

bool MenuOverlayHelper::ShownIn(State state) const {
    const OverlayRule rule = OverlayRuleOf(kind);
    return std::find(rule.shownIn.begin(), rule.shownIn.end(), state) != rule.shownIn.end();
}

void MenuOverlayHelper::Start() {
    if (_navService) ShowHideStateDependent(_navService->CurrentNavigationState(), false);
}

void MenuOverlayHelper::ShowHideStateDependent(State state, bool animate) {
    if (!panel) return;
    const bool show = ShownIn(state);
    // Both the panel's open flag and its object's active flag must already agree. A closed panel
    // whose object is still active, for example, goes on to Hide.
    if (show == panel->IsOpen() && panel->gameObject().activeSelf() == show) return;
    if (show)
        Show(animate && OverlayRuleOf(kind).animated);
    else
        Hide(animate && OverlayRuleOf(kind).animated);
}

}
