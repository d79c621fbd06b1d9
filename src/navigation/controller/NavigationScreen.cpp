/*
 * Drives one screen's panel and keeps the views on its object informed. Navigation calls first
 * bind the panel, then show or hide it and call the views, with _isActive recording whether the
 * views currently count as navigated to. Completion travels the other way: the panel reports it,
 * the screen raises its own event with the remembered bag, and the views hear of it through
 * handlers the screen adds to that event. View callbacks may navigate again or destroy the screen,
 * so state is set before they run and the screen's existence is checked afterwards.
 */
#include "navigation/controller/NavigationScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "navigation/controller/IBackButtonAware.h"
#include "navigation/controller/INavigationAware.h"
#include "navigation/controller/NavigationKeys.h"
#include "navigation/transitions/NGNPanel.h"
#include "navigation/transitions/NGNTransition.h"

#include <utility>
#include <vector>

namespace Brambly::Library::Navigation {

namespace {

// Components of the object that implement I, held weakly: a callback may destroy one of them.
template <class I>
std::vector<Engine::Ref<I>> ComponentsOf(const Engine::GameObject& object) {
    std::vector<Engine::Ref<I>> found;
    for (I* component : object.GetComponents<I>()) found.emplace_back(component);
    return found;
}

}

void NavigationScreen::Awake() { Bind(); }

// Binding before the event is handed out puts the screen's own handler ahead of the caller's, even
// if the screen has not woken yet.
ParameterEvent& NavigationScreen::PanelCloseFinished() {
    Bind();
    return _panelCloseFinished;
}

ParameterEvent& NavigationScreen::PanelOpenFinished() {
    Bind();
    return _panelOpenFinished;
}

IPanel* NavigationScreen::Panel() {
    Bind();
    return _panel.Get();
}

void NavigationScreen::Bind() {
    if (_bound) return;
    // Set before the wiring, so that a call coming back in during it cannot add the handlers
    // twice.
    _bound = true;
    // The views hear of completion before anyone else who listens later, the controller included.
    _panelCloseFinished.Add(this, &NavigationScreen::NotifyNavigatedFromComplete);
    _panelOpenFinished.Add(this, &NavigationScreen::NotifyNavigatedToComplete);
    _panel = GetComponent<IPanel>();
    // Without a panel the error is logged once, because binding is not tried again. Shows and
    // hides then do nothing, but the views are still told.
    if (IPanel* panel = _panel.Get()) {
        panel->HideCompleted().Add(this, &NavigationScreen::OnPanelHideCompleted);
        panel->ShowCompleted().Add(this, &NavigationScreen::OnPanelShowCompleted);
        // Lets ShowPanelThenTell distinguish a show that really began from one the panel skipped.
        panel->ShowStarted().Add(this, [this] { _showStarted = true; });
    } else
        Engine::Log::Error("Screen (" + gameObject().name() + ") could not find a Panel.");
}

void NavigationScreen::Open(NavigationBag parameters, bool animate) {
    Bind();
    Remember(parameters);
    // Capturing the local bag by reference works because the callback is run before
    // ShowPanelThenTell returns and is not kept. Opening an active screen shows the panel again
    // with the new bag, but does not repeat OnNavigatedTo.
    ShowPanelThenTell(parameters, animate, [this, &parameters] {
        if (_isActive) return;
        // Set before the views hear of it, so that a view closing the screen from its callback
        // finds it active and OnNavigatedFrom still follows.
        _isActive = true;
        NotifyNavigatedTo(parameters);
    });
}

void NavigationScreen::Close(NavigationBag parameters, bool animate) { Close(nullptr, std::move(parameters), animate); }

void NavigationScreen::Close(const std::shared_ptr<NGNTransition>& transition, NavigationBag parameters, bool animate) {
    Bind();
    Remember(parameters);
    // A view may destroy the screen in OnNavigatedFrom; the weak reference then turns empty and
    // the panel is left alone.
    const Engine::Ref<NavigationScreen> self(this);
    if (_isActive) {
        // Cleared first, so a Close called from within a view's callback does not tell the views a
        // second time.
        _isActive = false;
        NotifyNavigatedFrom(parameters);
    }
    if (self) HidePanel(transition, parameters, animate);
}

// Takes one of three ways: a full Open when closePanelOnNavigateFrom is set, a show followed by
// the callback when the panel is closed, or the callback alone when the panel is open or absent.
// The last two tell the views even if the screen is already active, unlike Open.
void NavigationScreen::NavigateTo(NavigationBag parameters, bool animate) {
    Bind();
    if (closePanelOnNavigateFrom) {
        Open(std::move(parameters), animate);
        return;
    }
    // ShowPanel reads the direction and the custom transition from the bag without a null check.
    if (!parameters) parameters = std::make_shared<NavigationParameters>();
    const auto tell = [this, &parameters] {
        _isActive = true;
        NotifyNavigatedTo(parameters);
    };
    // Covered screens are hidden once the screen above them has opened; coming back shows them again.
    if (IPanel* panel = _panel.Get(); panel != nullptr && !panel->IsOpen()) {
        _currentNavigationParameters = parameters;
        ShowPanelThenTell(parameters, animate, tell);
    } else
        tell();
}

// When the panel stays visible, the views are told regardless of _isActive and receive the bag as
// given, null included. The other path goes through Close, which replaces a null bag.
void NavigationScreen::NavigateFrom(NavigationBag parameters, bool animate, bool disableClosePanelOnNavigateFrom) {
    Bind();
    if (disableClosePanelOnNavigateFrom || !closePanelOnNavigateFrom) {
        _isActive = false;
        NotifyNavigatedFrom(std::move(parameters));
    } else
        Close(std::move(parameters), animate);
}

// Each back-aware component gets the press; none of them can consume it for the others.
void NavigationScreen::OnBackPressed() {
    for (const auto& aware : ComponentsOf<IBackButtonAware>(gameObject()))
        if (IBackButtonAware* view = aware.Get()) view->OnBackPressed();
}

void NavigationScreen::SetToTop(bool activate) {
    if (activate) gameObject().SetActive(true);
    transform().SetAsLastSibling();
}

// Takes the bag by reference, so a null one is replaced for the caller as well, which goes on to
// dereference it.
void NavigationScreen::Remember(NavigationBag& parameters) {
    if (!parameters) parameters = std::make_shared<NavigationParameters>();
    _currentNavigationParameters = parameters;
    parameters->Add(NavigationKeys::NAVIGATION_SCREEN, Engine::Ref<INavigationScreen>(this));
}

void NavigationScreen::ShowPanelThenTell(const NavigationBag& parameters, bool animate,
                                         const std::function<void()>& tell) {
    const Engine::Ref<NavigationScreen> self(this);
    // All three flags start afresh for each show, so a completion held for an earlier one cannot
    // be raised here. If the panel completes inside ShowPanel, the completion is held, tell runs,
    // and then the event is raised. If an animation ends later, the hold is already lifted and
    // OnPanelShowCompleted raises the event itself.
    _holdOpenFinished = true;
    _openFinishedHeld = false;
    _showStarted = false;
    ShowPanel(parameters, animate);
    if (!self) return;
    _holdOpenFinished = false;
    // A panel that is open already may skip the show altogether: the screen is open all the same.
    if (!_showStarted && _panel && _panel->IsOpen()) _openFinishedHeld = true;
    tell();
    if (!self) return;
    // A view that navigated away while being told leaves a screen that is no longer current: its
    // completion would come after it was left.
    if (std::exchange(_openFinishedHeld, false) && _isActive) _panelOpenFinished.Invoke(_currentNavigationParameters);
}

void NavigationScreen::OnPanelShowCompleted() {
    if (_holdOpenFinished) {
        _openFinishedHeld = true;
        return;
    }
    _panelOpenFinished.Invoke(_currentNavigationParameters);
}

// The custom transition needs both a transition panel and a usable bag entry; otherwise control
// falls through to the ordinary show, so the panel is shown either way. The bag must not be null.
void NavigationScreen::ShowPanel(const NavigationBag& parameters, bool animate) {
    IPanel* panel = _panel.Get();
    if (panel == nullptr) return;
    const NavigationDirection direction = parameters->NavigationDirection;
    auto* transitionPanel = dynamic_cast<NGNPanel*>(panel);
    if (transitionPanel != nullptr && parameters->ContainsKey(NavigationKeys::CUSTOM_SHOW)) {
        if (auto transition = NGNTransition::FromParameter((*parameters)[NavigationKeys::CUSTOM_SHOW])) {
            transitionPanel->Show(transition, animate, direction);
            return;
        }
        Engine::Log::Warning(gameObject().name() + ": customShow holds no transition; the panel's own show is used");
    }
    panel->Show(animate, direction);
}

void NavigationScreen::HidePanel(const std::shared_ptr<NGNTransition>& transition, const NavigationBag& parameters,
                                 bool animate) {
    IPanel* panel = _panel.Get();
    if (panel == nullptr) return;
    auto* transitionPanel = dynamic_cast<NGNPanel*>(panel);
    if (transition && transitionPanel != nullptr)
        transitionPanel->Hide(transition, animate, parameters->NavigationDirection);
    else
        panel->Hide(animate, parameters->NavigationDirection);
}

void NavigationScreen::NotifyNavigatedTo(NavigationBag parameters) {
    ForEachView([&](INavigationAware& view) { view.OnNavigatedTo(parameters); });
}

// Having its own copy of the bag pointer keeps the bag alive if a view starts a navigation that
// replaces _currentNavigationParameters.
void NavigationScreen::NotifyNavigatedToComplete(NavigationBag parameters) {
    ForEachView([&](INavigationAware& view) { view.OnNavigatedToComplete(parameters); });
}

void NavigationScreen::NotifyNavigatedFrom(NavigationBag parameters) {
    ForEachView([&](INavigationAware& view) { view.OnNavigatedFrom(parameters); });
}

void NavigationScreen::NotifyNavigatedFromComplete(NavigationBag parameters) {
    ForEachView([&](INavigationAware& view) { view.OnNavigatedFromComplete(parameters); });
}

// The list of views is fixed before the first call: a view destroyed by an earlier one is skipped,
// and one added meanwhile is not reached.
void NavigationScreen::ForEachView(const std::function<void(INavigationAware&)>& call) const {
    for (const auto& aware : ComponentsOf<INavigationAware>(gameObject()))
        if (INavigationAware* view = aware.Get()) call(*view);
}

}
