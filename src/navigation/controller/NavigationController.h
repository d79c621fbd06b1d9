#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "navigation/controller/INavigationController.h"

#include <string>
#include <vector>

namespace Brambly::Library::Navigation {

class NavigationScreen;

// Keeps the screen stack of one UI scene (top = current screen) and opens and closes screens outside it.
// It owns only its stack; the screens belong to the scene.
class NavigationController : public Engine::Component, public INavigationController {
public:
    static constexpr const char* ANIMATED_ROOT = "Animating the root screen is not supported. Duh!";

    // The topmost screen of the stack that still exists: a destroyed screen leaves the stack.
    INavigationScreen* CurrentScreen() const override;
    // Bottom (root) first, current screen last; destroyed screens are left out.
    std::vector<Engine::Ref<INavigationScreen>> CurrentStack() const;
    INavigationScreen* LastOpenedDetachedScreen() const { return _lastOpenedDetachedScreen.Get(); }
    bool IsScreenInStack(const INavigationScreen& screen) const;

    void NavigateTo(const NavigationCommandMB& command) override;
    // A push, or with setRootScreen a new stack of the target alone.
    void NavigateTo(INavigationScreen& targetScreen, NavigationBag parameters, bool setRootScreen,
                    bool animate) override;
    // A new stack of these screens in one go, sharing one bag: the first as root, the last animated.
    void NavigateTo(const std::vector<INavigationScreen*>& targetScreens, NavigationBag parameters,
                    bool animate) override;
    void NavigateBack(bool animate) override { NavigateBack(nullptr, animate); }
    void NavigateBack(NavigationBag parameters, bool animate) override;
    bool CanNavigateBack() const override;
    void OpenDetached(const NavigationCommandMB& command) override;
    void OpenDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) override;
    void CloseDetached(const NavigationCommandMB& command) override;
    void CloseDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) override;

    // "NavigationStack: " and "/" plus the object name of each live screen, root first.
    std::string ToString() const;

    // Logs the stack after every back navigation.
    bool debugMode = false;
    // Raises a target to the front before it opens; a root navigation then keeps the old screens visible
    // beneath it until it has opened.
    bool movePanelToTopOnShow = false;
    // Shown, as root and without animation, when the controller starts.
    Engine::Ref<NavigationScreen> startScreen;
    int minScreenCountForNavigateBack = 2;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using ScreenList = std::vector<Engine::Ref<INavigationScreen>>;

    void DropDestroyedScreens();
    INavigationScreen* Pop();
    // Pops every screen, top first, closing each without animation.
    void CloseAllRemaining(const NavigationBag& parameters);
    // A screen closed or opened by other means no longer waits for the delayed close.
    void StopAwaitingClose(const INavigationScreen& screen);
    // Adds the covered screens (top first) to those the delayed close will hide, and waits for `target`, the
    // new current screen, to finish opening. Covered screens of earlier navigations whose target never
    // finished (killed or skipped by this one) wait on as well.
    void CloseOnceOpened(INavigationScreen& target, const ScreenList& covered);
    void StopWaitingForOpen();
    // Closes, without animation, every screen waiting for the delayed close except the current one.
    void DelayedClose(const NavigationBag& parameters);

    ScreenList _screenStack;
    Engine::Ref<INavigationScreen> _lastOpenedDetachedScreen;
    ScreenList _awaitingClose;
    Engine::Ref<INavigationScreen> _openAwaited;
};

}
