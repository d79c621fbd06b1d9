#pragma once

#include "core/AppNavViews.h"
#include "core/INavigationService.h"
#include "engine/core/Event.h"
#include "engine/core/SystemHandle.h"
#include "engine/core/TypeName.h"
#include "library/ioc/Container.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {
class Application;
}

namespace Quillet::Services {

// Navigates the app's menu screens, each as the new root of the navigation stack, and keeps the coarse
// navigation state the footer and other UI follow. The controller and the screens come from the service
// registry: the controller by its type, a screen by the type of the view on it.
class NavigationService : public INavigationService {
public:
    enum class NavigationState : std::int32_t {
        Undefined = 0,
        GameSelection = 1,
        HighScores = 2,
        Puzzle = 3,
        Game = 4,
        GradeSelection = 5,
        About = 6,
    };
    using Screen = Brambly::Library::Navigation::INavigationScreen;
    using Bag = Brambly::Library::Navigation::NavigationBag;

    NavigationService() = default;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;
    ~NavigationService() override;

    // Looks for the first known screen every frame of the application until it is found.
    void AttachTo(Engine::Application& app);
    // One frame's look for the first known screen; raises NavigationStateInitialized the first time.
    void Tick();

    NavigationState CurrentNavigationState() const { return _currentNavigationState; }
    bool IsInitialized() const { return _initialized; }
    // The controller's current screen; none while no controller is registered.
    Screen* CurrentScreen() const;

    // A root (or pushed) navigation to the screen of view type T, which it returns; when that screen is
    // already current nothing happens. The first screen never animates.
    template <class T>
    Screen* NavigateTo(Bag parameters, bool setRootScreen, bool animate);

    void NavigateToGameSelection(Bag parameters, bool animate);
    void NavigateToGameSelection(bool animate) override { NavigateToGameSelection(nullptr, animate); }
    void NavigateToGame(Bag parameters = nullptr);
    void NavigateToGradeSelection(Bag parameters = nullptr);
    void NavigateToHighscoreOverview(Bag parameters = nullptr);
    void NavigateToHighscoreGame(Bag parameters = nullptr);
    void NavigateToPuzzleOverview(Bag parameters = nullptr);
    void NavigateToPuzzle(Bag parameters = nullptr);
    void NavigateToAbout(Bag parameters = nullptr);
    // Opens the difficulty dialog detached with its buttons hidden; state and stack stay as they are.
    void NavigateToDifficultySelection();

    // Navigates back without animation while the screen of T is in the stack, and stops early when the
    // controller can go back no further (the screen lies within its minimum stack).
    template <class T>
    void MoveBackIfOpen();

    // The state of a view type: T is, or derives from, one of the app's view markers.
    template <class T>
    static constexpr NavigationState GetNavigationStateOf();
    // The state of the first view marker, in table order, that a component of the screen's object carries.
    static NavigationState GetNavigationStateOf(const Screen* screen);

    Engine::Event<> NavigationStateInitialized;
    Engine::Event<> NavigationStateChanged;

private:
    Brambly::Library::Navigation::NavigationController* Controller() const;
    // Without a controller (no menu scene, as in a game run started directly) nothing can be shown.
    bool HasController(const std::string& target) const;
    // A UI without the screen (a direct run has its game screens alone) shows nothing for it.
    static bool HasScreen(const Screen* screen, const std::string& target);
    Screen* Navigate(Screen* screen, NavigationState state, Bag parameters, bool setRootScreen, bool animate);
    void Detach();

    NavigationState _currentNavigationState = NavigationState::Undefined;
    bool _initialized = false;
    Engine::SystemHandle _tick;
};

template <class T>
NavigationService::Screen* NavigationService::NavigateTo(Bag parameters, bool setRootScreen, bool animate) {
    if (!HasController(Engine::TypeName<T>())) return nullptr;
    auto* screen = Brambly::Library::IoC::Container::Instance()
                       .TryResolveNavigationScreen<T, Brambly::Library::Navigation::NavigationScreen>();
    if (!HasScreen(screen, Engine::TypeName<T>())) return nullptr;
    return Navigate(screen, GetNavigationStateOf<T>(), std::move(parameters), setRootScreen, animate);
}

template <class T>
void NavigationService::MoveBackIfOpen() {
    auto* controller = Controller();
    if (controller == nullptr) return;
    auto* screen = Brambly::Library::IoC::Container::Instance()
                       .ResolveNavigationScreen<T, Brambly::Library::Navigation::NavigationScreen>();
    if (screen == nullptr) return;
    while (controller->IsScreenInStack(*screen) && controller->CanNavigateBack()) {
        const std::size_t before = controller->CurrentStack().size();
        controller->NavigateBack(false);
        if (controller->CurrentStack().size() >= before) break;
    }
}

template <class T>
constexpr NavigationService::NavigationState NavigationService::GetNavigationStateOf() {
    if constexpr (std::is_base_of_v<IGameSelectionNavView, T>)
        return NavigationState::GameSelection;
    else if constexpr (std::is_base_of_v<IGameNavView, T>)
        return NavigationState::Game;
    else if constexpr (std::is_base_of_v<IGradeSelectionNavView, T>)
        return NavigationState::GradeSelection;
    else if constexpr (std::is_base_of_v<IHighscoreOverviewNavView, T> || std::is_base_of_v<IHighscoreGameNavView, T>)
        return NavigationState::HighScores;
    else if constexpr (std::is_base_of_v<IPuzzleOverviewNavView, T> || std::is_base_of_v<IPuzzleNavView, T>)
        return NavigationState::Puzzle;
    else if constexpr (std::is_base_of_v<IAboutNavView, T>)
        return NavigationState::About;
    else
        return NavigationState::Undefined;
}

}
