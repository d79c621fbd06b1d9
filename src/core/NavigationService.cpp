/*
 * Moves the app between its menu screens and keeps a coarse state for the UI to follow. Until a
 * known screen is found, a per-frame tick maps the controller's current screen to a state; it then
 * detaches itself and raises NavigationStateInitialized once. The named navigation calls go
 * through the NavigateTo template, which looks up controller and screen and hands them to
 * Navigate, where the state changes before the controller moves. The controller is looked up
 * afresh for each use, so a missing one makes a call do nothing.
 */
#include "core/NavigationService.h"

#include "core/DialogViews.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "navigation/ParameterKeys.h"

#include <array>
#include <functional>
#include <sstream>

namespace Quillet::Services {

namespace {

using Brambly::Library::IoC::Container;
using Brambly::Library::Navigation::NavigationController;
using Brambly::Library::Navigation::NavigationParameters;
using Brambly::Library::Navigation::NavigationScreen;
using Brambly::Library::Navigation::ParameterKeys;
using State = NavigationService::NavigationState;

template <class T>
bool Carries(const Engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// One row pairs a component test with a state. Order matters when an object carries several
// markers: with both the game selection and the game view it counts as GameSelection.
struct Row {
    bool (*carries)(const Engine::GameObject&);
    State state;
};

// The view markers in table order: the first one a screen's object carries gives its state.
constexpr std::array<Row, 8> VIEW_TABLE = {{
    {&Carries<IGameSelectionNavView>, State::GameSelection},
    {&Carries<IGameNavView>, State::Game},
    {&Carries<IGradeSelectionNavView>, State::GradeSelection},
    {&Carries<IHighscoreOverviewNavView>, State::HighScores},
    {&Carries<IHighscoreGameNavView>, State::HighScores},
    {&Carries<IPuzzleOverviewNavView>, State::Puzzle},
    {&Carries<IPuzzleNavView>, State::Puzzle},
    {&Carries<IAboutNavView>, State::About},
}};

}

// The tick's lambda captures this object, so the registration has to end before the object does.
NavigationService::~NavigationService() { Detach(); }

// Attaching again first drops the earlier registration, and once the first screen has been found
// no new one is made.
void NavigationService::AttachTo(Engine::Application& app) {
    Detach();
    if (_initialized) return;
    std::ostringstream key;
    // The address in the key gives two services alive at once different system names.
    key << "NavigationService@" << static_cast<const void*>(this);
    _tick = app.AddSystem(Engine::FramePhase::Update, key.str(), [this] { Tick(); });
}

void NavigationService::Detach() { _tick.Detach(); }

void NavigationService::Tick() {
    if (_initialized) return;
    // Until initialization this overwrites the state each frame, back to Undefined while there is
    // no current screen or an unknown one.
    _currentNavigationState = GetNavigationStateOf(CurrentScreen());
    if (_currentNavigationState == NavigationState::Undefined) return;
    // The flag is set and the tick detached before the event goes out, so a handler already sees
    // IsInitialized() as true and a nested Tick() returns at once.
    _initialized = true;
    Detach();
    NavigationStateInitialized.Invoke();
}

NavigationService::Screen* NavigationService::CurrentScreen() const {
    NavigationController* controller = Controller();
    return controller ? controller->CurrentScreen() : nullptr;
}

NavigationController* NavigationService::Controller() const {
    return Container::Instance().TryResolve<NavigationController>();
}

bool NavigationService::HasController(const std::string& target) const {
    if (Controller() != nullptr) return true;
    Engine::Log::Info("NavigationService: no navigation controller is registered; {0} is not shown", target);
    return false;
}

bool NavigationService::HasScreen(const Screen* screen, const std::string& target) {
    if (screen != nullptr) return true;
    Engine::Log::Info("NavigationService: this UI has no {0}; nothing is shown", target);
    return false;
}

NavigationService::Screen* NavigationService::Navigate(Screen* screen, NavigationState state, Bag parameters,
                                                       bool setRootScreen, bool animate) {
    NavigationController* controller = Controller();
    if (screen == nullptr || controller == nullptr) return screen;
    // Asking for the screen already shown returns it without touching the state or raising the
    // event.
    if (controller->CurrentScreen() == screen) return screen;
    // Handlers of NavigationStateChanged read the new state here, while CurrentScreen() still asks
    // a controller that has not been told to move. The event also goes out when the state value
    // stays the same, as from the highscore overview to a highscore game.
    _currentNavigationState = state;
    NavigationStateChanged.Invoke();
    // With nothing on screen there is nothing to animate from, so an animate of true becomes false
    // for the first screen.
    const bool hasCurrent = controller->CurrentScreen() != nullptr;
    controller->NavigateTo(*screen, std::move(parameters), setRootScreen, animate && hasCurrent);
    return screen;
}

NavigationService::NavigationState NavigationService::GetNavigationStateOf(const Screen* screen) {
    // The screen interface is cast across to the component that implements it, to reach its game
    // object. A null screen, or one that is no component, ends as Undefined.
    const auto* component = dynamic_cast<const Engine::Component*>(screen);
    if (component == nullptr) return NavigationState::Undefined;
    for (const Row& row : VIEW_TABLE)
        if (row.carries(component->gameObject())) return row.state;
    return NavigationState::Undefined;
}

void NavigationService::NavigateToGameSelection(Bag parameters, bool animate) {
    NavigateTo<IGameSelectionNavView>(std::move(parameters), true, animate);
}

void NavigationService::NavigateToGame(Bag parameters) { NavigateTo<IGameNavView>(std::move(parameters), true, true); }

void NavigationService::NavigateToGradeSelection(Bag parameters) {
    NavigateTo<IGradeSelectionNavView>(std::move(parameters), true, true);
}

void NavigationService::NavigateToHighscoreOverview(Bag parameters) {
    NavigateTo<IHighscoreOverviewNavView>(std::move(parameters), true, true);
}

void NavigationService::NavigateToHighscoreGame(Bag parameters) {
    NavigateTo<IHighscoreGameNavView>(std::move(parameters), true, true);
}

void NavigationService::NavigateToPuzzleOverview(Bag parameters) {
    NavigateTo<IPuzzleOverviewNavView>(std::move(parameters), true, true);
}

void NavigationService::NavigateToPuzzle(Bag parameters) {
    NavigateTo<IPuzzleNavView>(std::move(parameters), true, true);
}

void NavigationService::NavigateToAbout(Bag parameters) {
    NavigateTo<IAboutNavView>(std::move(parameters), true, true);
}

// Unlike the other calls this bypasses Navigate, so neither the state nor NavigationStateChanged
// is involved. The HasController check at the top is what the later use of Controller() relies on.
void NavigationService::NavigateToDifficultySelection() {
    if (!HasController(Engine::TypeName<IDifficultyDialogView>())) return;
    auto* screen = Container::Instance().ResolveNavigationScreen<IDifficultyDialogView, NavigationScreen>();
    if (screen == nullptr) return;
    auto parameters = std::make_shared<NavigationParameters>();
    parameters->Add(ParameterKeys::HIDE_BUTTONS, true);
    Controller()->OpenDetached(*screen, std::move(parameters), true);
}

}
