/*
 * Runs a stack of screens in which covered screens are closed only after the new top has finished
 * opening. A forward navigation collects them in _awaitingClose, subscribes to the target's open
 * event, pushes the target and only then opens it; the event leads to DelayedClose, which closes
 * what was collected. Going back pops and closes the top, shows the screen below and settles the
 * same list at once. Detached opens and closes leave the stack alone but take their screen off
 * that list.
 */
#include "navigation/controller/NavigationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "navigation/controller/NavigationCommandMB.h"
#include "navigation/controller/NavigationKeys.h"
#include "navigation/controller/NavigationScreen.h"
#include "navigation/transitions/NGNTransition.h"

#include <algorithm>
#include <utility>

namespace Brambly::Library::Navigation {

namespace {

NavigationBag OrNew(NavigationBag parameters) {
    // A caller's bag is used in place, so the direction, screens and flags written later show up
    // in it. Null gets a new bag, which lets the navigation methods write fields without a check.
    return parameters ? std::move(parameters) : std::make_shared<NavigationParameters>();
}

std::string ObjectName(const INavigationScreen& screen) {
    const auto* component = dynamic_cast<const Engine::Component*>(&screen);
    return component != nullptr ? component->gameObject().name() : std::string();
}

}

void NavigationController::Start() {
    if (NavigationScreen* screen = startScreen.Get()) NavigateTo(*screen, nullptr, true, false);
}

// The handler added in CloseOnceOpened captures this, so it must be off the awaited screen before
// the controller is gone.
void NavigationController::OnDestroy() { StopWaitingForOpen(); }

INavigationScreen* NavigationController::CurrentScreen() const {
    for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
        if (INavigationScreen* screen = it->Get()) return screen;
    return nullptr;
}

NavigationController::ScreenList NavigationController::CurrentStack() const {
    ScreenList live;
    for (const auto& screen : _screenStack)
        if (screen) live.push_back(screen);
    return live;
}

bool NavigationController::IsScreenInStack(const INavigationScreen& screen) const {
    return std::any_of(_screenStack.begin(), _screenStack.end(),
                       [&screen](const auto& entry) { return entry.Get() == &screen; });
}

bool NavigationController::CanNavigateBack() const {
    const auto live = std::count_if(_screenStack.begin(), _screenStack.end(), [](const auto& s) { return bool(s); });
    // With the default of 2, a lone root gives 1 >= 2 and stays, while a second screen allows
    // going back. A setting of 0 or less counts as 1, so an empty stack fails as well.
    return static_cast<int>(live) >= std::max(1, minScreenCountForNavigateBack);
}

void NavigationController::NavigateTo(const NavigationCommandMB& command) {
    NavigationScreen* target = command.targetScreen.Get();
    if (target == nullptr) {
        Engine::Log::Warning("NavigationCommandMB " + command.gameObject().name() + " has no target screen");
        return;
    }
    NavigateTo(*target, command.GetNavigationParameters(), command.setAsRootScreen, command.animate);
}

void NavigationController::NavigateTo(INavigationScreen& targetScreen, NavigationBag parameters, bool setRootScreen,
                                      bool animate) {
    DropDestroyedScreens();
    const Engine::Ref<INavigationScreen> target(targetScreen);
    INavigationScreen* current = CurrentScreen();
    if (current == nullptr && animate) Engine::Log::Warning(ANIMATED_ROOT);
    parameters = OrNew(std::move(parameters));
    parameters->NavigationDirection = NavigationDirection::Forward;
    parameters->LastScreen = current;
    parameters->NewScreen = target;
    parameters->Animated = animate;
    parameters->NewScreenIsRootScreen = setRootScreen;

    // An ignored push must not raise a stacked, hidden screen in front of the current one: its group
    // would still cover what lies beneath.
    if (!setRootScreen && IsScreenInStack(targetScreen)) return;
    if (movePanelToTopOnShow) targetScreen.SetToTop(true);

    if (setRootScreen) {
        // Old screens are closed here, before the target opens, unless movePanelToTopOnShow leaves
        // them to the delayed close; a customHide entry overrides that flag. A target that is
        // already current skips this block and is reopened instead.
        if (current != &targetScreen && !_screenStack.empty()) {
            if (parameters->ContainsKey(NavigationKeys::CUSTOM_HIDE)) {
                auto transition = NGNTransition::FromParameter((*parameters)[NavigationKeys::CUSTOM_HIDE]);
                if (!transition) Engine::Log::Warning("customHide holds no transition; the screen's own hide is used");
                if (INavigationScreen* top = Pop()) top->Close(transition, parameters, animate);
                CloseAllRemaining(parameters);
            } else if (!movePanelToTopOnShow) {
                if (INavigationScreen* top = Pop()) top->Close(parameters, animate);
                CloseAllRemaining(parameters);
            }
        }
    }

    ScreenList covered;
    if (INavigationScreen* now = CurrentScreen()) {
        // Takes the whole stack, not just its top: pushing C onto A and B gives [B, A], so A gets
        // another Close even if B's opening already closed it. Being a copy, it keeps the old
        // screens for the delayed close when a new root clears the stack below.
        covered.assign(_screenStack.rbegin(), _screenStack.rend());
        parameters->Add(NavigationKeys::SCREEN_STACK, covered);
        parameters->Add(NavigationKeys::TARGET_SCREEN, target);
        const Engine::Ref<INavigationScreen> remembered(now);
        if (setRootScreen) _screenStack.clear();
        if (INavigationScreen* from = remembered.Get()) from->NavigateFrom(parameters, true, true);
    }
    // The calls above run code of other screens, which may have destroyed the target.
    if (!target) return;
    CloseOnceOpened(targetScreen, covered);
    // The push has to come before Open, which may finish at once. When B covers A, DelayedClose
    // would otherwise still find A as the current screen, skip it and forget it, leaving A open
    // beneath B.
    _screenStack.push_back(target);
    targetScreen.Open(parameters, animate);
}

void NavigationController::NavigateTo(const std::vector<INavigationScreen*>& targetScreens, NavigationBag parameters,
                                      bool animate) {
    if (targetScreens.empty() ||
        std::find(targetScreens.begin(), targetScreens.end(), nullptr) != targetScreens.end()) {
        Engine::Log::Warning("NavigateTo needs one or more target screens and no empty entry; nothing was navigated");
        return;
    }
    parameters = OrNew(std::move(parameters));
    NavigateTo(*targetScreens.front(), parameters, true, animate);
    // With A, B, C and D this pushes B and C without animation; with two screens it does nothing.
    // For a single screen, the last call finds it already stacked and returns without opening it
    // again.
    for (std::size_t i = 1; i + 1 < targetScreens.size(); ++i) NavigateTo(*targetScreens[i], parameters, false, false);
    NavigateTo(*targetScreens.back(), parameters, false, animate);
}

void NavigationController::NavigateBack(NavigationBag parameters, bool animate) {
    parameters = OrNew(std::move(parameters));
    parameters->NavigationDirection = NavigationDirection::Back;
    DropDestroyedScreens();
    if (CanNavigateBack()) {
        if (INavigationScreen* top = Pop()) {
            StopAwaitingClose(*top);
            top->Close(parameters, animate);
        }
        // Going back from B while B is still opening finds A on the waiting list. A is current by
        // then, so the DelayedClose below drops it from the list without closing it.
        if (INavigationScreen* now = CurrentScreen()) now->NavigateTo(parameters, false);
        // The screen below is shown at once, so nothing waits for an open any more.
        DelayedClose(parameters);
    }
    if (debugMode) Engine::Log::Info(ToString());
}

void NavigationController::OpenDetached(const NavigationCommandMB& command) {
    if (NavigationScreen* target = command.targetScreen.Get())
        OpenDetached(*target, command.GetNavigationParameters(), command.animate);
}

void NavigationController::OpenDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) {
    parameters = OrNew(std::move(parameters));
    // Without this, a delayed close still pending from an earlier navigation would hide the screen
    // just opened.
    StopAwaitingClose(targetScreen);
    _lastOpenedDetachedScreen = targetScreen;
    parameters->NavigationDirection = NavigationDirection::Detached;
    targetScreen.Open(parameters, animate);
}

void NavigationController::CloseDetached(const NavigationCommandMB& command) {
    if (NavigationScreen* target = command.targetScreen.Get())
        CloseDetached(*target, command.GetNavigationParameters(), command.animate);
}

void NavigationController::CloseDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate) {
    parameters = OrNew(std::move(parameters));
    if (_lastOpenedDetachedScreen.Unchecked() == &targetScreen) _lastOpenedDetachedScreen.Reset();
    StopAwaitingClose(targetScreen);
    parameters->NavigationDirection = NavigationDirection::Detached;
    targetScreen.Close(parameters, animate);
}

std::string NavigationController::ToString() const {
    std::string text = "NavigationStack: ";
    // A screen destroyed while shown (its scene went away) is no longer part of the stack.
    for (const auto& screen : CurrentStack()) text += "/" + ObjectName(*screen.Get());
    return text;
}

void NavigationController::DropDestroyedScreens() {
    std::erase_if(_screenStack, [](const auto& screen) { return !screen; });
}

INavigationScreen* NavigationController::Pop() {
    if (_screenStack.empty()) return nullptr;
    INavigationScreen* top = _screenStack.back().Get();
    _screenStack.pop_back();
    return top;
}

void NavigationController::CloseAllRemaining(const NavigationBag& parameters) {
    // Tests the stack rather than the result of Pop, since a destroyed entry also gives null and
    // must not end the loop.
    while (!_screenStack.empty()) {
        if (INavigationScreen* screen = Pop()) {
            StopAwaitingClose(*screen);
            screen->Close(parameters, false);
        }
    }
}

void NavigationController::StopAwaitingClose(const INavigationScreen& screen) {
    std::erase_if(_awaitingClose, [&screen](const auto& entry) { return entry.Unchecked() == &screen; });
}

void NavigationController::CloseOnceOpened(INavigationScreen& target, const ScreenList& covered) {
    // The covered screens are captured here rather than read back from the bag: a bag shared by several
    // navigations holds the entries of the earliest one first.
    for (const auto& screen : covered)
        if (screen && std::find(_awaitingClose.begin(), _awaitingClose.end(), screen) == _awaitingClose.end())
            _awaitingClose.push_back(screen);
    // A root navigation to a screen already stacked can put the target among the covered ones, so
    // it is taken out after the loop that adds them.
    StopAwaitingClose(target);
    StopWaitingForOpen();
    _openAwaited = target;
    target.PanelOpenFinished().Add(this, [this](NavigationBag bag) { DelayedClose(bag); });
}

void NavigationController::StopWaitingForOpen() {
    if (INavigationScreen* awaited = _openAwaited.Get()) awaited->PanelOpenFinished().Remove(this);
    _openAwaited.Reset();
}

void NavigationController::DelayedClose(const NavigationBag& parameters) {
    if (!parameters) return;
    StopWaitingForOpen();
    // The list is emptied before the first Close, because a Close may run code that navigates
    // again; new entries then wait for their own open instead of changing the list being walked.
    const ScreenList closing = std::exchange(_awaitingClose, {});
    for (const auto& entry : closing) {
        INavigationScreen* screen = entry.Get();
        if (screen == nullptr || screen == CurrentScreen()) continue;
        screen->Close(parameters, false);
    }
}

}
