/*
 * Keeps a panel in step with the navigation service. Awake subscribes to the service's two events,
 * Start applies the current state once, and OnDestroy unsubscribes; all updates go through Apply,
 * which reads the state afresh from the service. Construct has to run before Awake, because
 * without a service Awake subscribes to nothing and does not try again.
 */
#include "ui/menus/OverlayHelper.h"

#include "navigation/Panel.h"

#include <algorithm>

namespace Quillet::UI {

namespace {
using State = Services::NavigationService::NavigationState;
}

OverlayRule OverlayRuleOf(OverlayKind kind)
{
    switch (kind) {
    case OverlayKind::MainMenu: return {{State::GameSelection, State::HighScores, State::Puzzle}, true};
    case OverlayKind::MainMenuFooter:
        return {{State::GameSelection, State::HighScores, State::Puzzle, State::About}, true};
    case OverlayKind::MainMenuThemeText: return {{State::GameSelection}, true};
    case OverlayKind::MainMenuHighscoreText: return {{State::HighScores}, true};
    case OverlayKind::MainMenuPuzzleText: return {{State::Puzzle}, true};
    case OverlayKind::About: return {{State::About}, true};
    case OverlayKind::Game: return {{State::Game}, true};
    case OverlayKind::GameSelectionBackground: return {{State::GameSelection, State::Puzzle}, false};
    case OverlayKind::HighscoreBackground: return {{State::HighScores}, false};
    case OverlayKind::GameBackground: return {{State::Game}, false};
    case OverlayKind::AboutBackground: return {{State::About}, false};
    }
    // Reached only by a value outside the enum, which is then shown in no state.
    return {};
}

bool OverlayHelper::ShownIn(State state) const
{
    const OverlayRule rule = OverlayRuleOf(kind);
    return std::find(rule.shownIn.begin(), rule.shownIn.end(), state) != rule.shownIn.end();
}

void OverlayHelper::Awake()
{
    if (!_navService) return;
    _navService->NavigationStateInitialized.Add(this, &OverlayHelper::OnInitialized);
    _navService->NavigationStateChanged.Add(this, &OverlayHelper::OnChanged);
}

void OverlayHelper::Start()
{
    Apply(false);
}

// Removes exactly what Awake added, so the service does not call into a destroyed helper.
void OverlayHelper::OnDestroy()
{
    if (!_navService) return;
    _navService->NavigationStateInitialized.Remove(this, &OverlayHelper::OnInitialized);
    _navService->NavigationStateChanged.Remove(this, &OverlayHelper::OnChanged);
}

// Does nothing when the panel already matches. Going from GameSelection to About, the footer is
// wanted in both states, so it stays open and its animation does not replay.
void OverlayHelper::Apply(bool animate)
{
    if (!panel || !_navService) return;
    const bool show = ShownIn(_navService->CurrentNavigationState());
    if (show == panel->IsOpen() && panel->gameObject().activeSelf() == show) return;
    if (show) panel->Show(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
    else panel->Hide(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
}

}
