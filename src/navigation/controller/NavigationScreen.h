#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "navigation/IPanel.h"
#include "navigation/controller/INavigationScreen.h"

#include <functional>

namespace Brambly::Library::Navigation {

class INavigationAware;

// A screen's root component: owns the panel on its object and passes navigation
// events to the views on the same object, in their order there.
class NavigationScreen : public Engine::Component, public INavigationScreen {
public:
    ParameterEvent& PanelCloseFinished() override;
    ParameterEvent& PanelOpenFinished() override;

    // Shows the panel ("customShow" on a transition panel), then tells the views if it was not active.
    void Open(NavigationBag parameters, bool animate) override;
    // Tells the views if it was active, then hides the panel.
    void Close(NavigationBag parameters, bool animate) override;
    // As Close, through the given transition when the panel is a transition panel; other panels, or no
    // transition, take their ordinary hide so the screen never stays visible.
    void Close(const std::shared_ptr<NGNTransition>& transition, NavigationBag parameters, bool animate) override;
    void NavigateTo(NavigationBag parameters, bool animate) override;
    void NavigateFrom(NavigationBag parameters, bool animate, bool disableClosePanelOnNavigateFrom) override;
    void OnBackPressed() override;
    void SetToTop(bool activate) override;

    // Between the views' OnNavigatedTo and OnNavigatedFrom.
    bool IsActive() const { return _isActive; }
    IPanel* Panel();
    const NavigationBag& CurrentNavigationParameters() const { return _currentNavigationParameters; }

    // When set, NavigateTo shows the panel and NavigateFrom hides it; otherwise both only tell the views.
    bool closePanelOnNavigateFrom = false;

protected:
    void Awake() override;

private:
    // Finds the panel and wires its completions, once: when the screen wakes, or at its first use when a
    // panel that deactivates itself on its first activation kept the screen from waking.
    void Bind();
    void ShowPanel(const NavigationBag& parameters, bool animate);
    void HidePanel(const std::shared_ptr<NGNTransition>& transition, const NavigationBag& parameters, bool animate);
    void Remember(NavigationBag& parameters);
    // Shows the panel, holding back a completion that arrives at once until `tell` has told the views they
    // were navigated to, so they never hear of completion first. A panel already open that skips its show
    // completes at once; a screen left while its views were told hears of no completion.
    void ShowPanelThenTell(const NavigationBag& parameters, bool animate, const std::function<void()>& tell);
    void OnPanelShowCompleted();
    void OnPanelHideCompleted() { _panelCloseFinished.Invoke(_currentNavigationParameters); }
    void NotifyNavigatedTo(NavigationBag parameters);
    void NotifyNavigatedToComplete(NavigationBag parameters);
    void NotifyNavigatedFrom(NavigationBag parameters);
    void NotifyNavigatedFromComplete(NavigationBag parameters);
    void ForEachView(const std::function<void(INavigationAware&)>& call) const;

    bool _bound = false;
    bool _isActive = false;
    bool _holdOpenFinished = false;
    bool _openFinishedHeld = false;
    bool _showStarted = false;
    NavigationBag _currentNavigationParameters;
    ParameterEvent _panelOpenFinished;
    ParameterEvent _panelCloseFinished;
    Engine::Ref<IPanel> _panel;
};

}
