#include "navigation/controller/NavigationController.h"

#include "engine/core/Log.h"
#include "navigation/controller/NavigationCommandMB.h"
#include "navigation/controller/NavigationKeys.h"
#include "navigation/controller/NavigationScreen.h"
#include "navigation/transitions/NGNTransition.h"

#include <algorithm>

namespace Brambly::Library::Navigation {

namespace {

NavigationBag OrNew(NavigationBag parameters)
{
    return parameters ? std::move(parameters) : std::make_shared<NavigationParameters>();
}

std::string ObjectName(const Engine::Ref<INavigationScreen>& screen)
{
    const auto* component = dynamic_cast<const Engine::Component*>(screen.Get());
    return component != nullptr ? component->gameObject().name() : std::string("(destroyed)");
}

}

void NavigationController::Start()
{
    if (NavigationScreen* screen = startScreen.Get()) NavigateTo(*screen, nullptr, true, false);
}

void NavigationController::OnDestroy()
{
    for (const auto& screen : _screenStack)
        if (INavigationScreen* alive = screen.Get()) alive->PanelOpenFinished().Remove(this);
}

INavigationScreen* NavigationController::CurrentScreen() const
{
    return _screenStack.empty() ? nullptr : _screenStack.back().Get();
}

bool NavigationController::IsScreenInStack(const INavigationScreen& screen) const
{
    return std::any_of(_screenStack.begin(), _screenStack.end(),
                       [&screen](const auto& entry) { return entry.Get() == &screen; });
}

bool NavigationController::CanNavigateBack() const
{
    return static_cast<int>(_screenStack.size()) >= std::max(1, minScreenCountForNavigateBack);
}

void NavigationController::NavigateTo(const NavigationCommandMB& command)
{
    NavigationScreen* target = command.targetScreen.Get();
    if (target == nullptr) {
        Engine::Log::Warning("NavigationCommandMB " + command.gameObject().name() + " has no target screen");
        return;
    }
    NavigateTo(*target, command.GetNavigationParameters(), command.setAsRootScreen, command.animate);
}

void NavigationController::NavigateTo(INavigationScreen& targetScreen, NavigationBag parameters, bool setRootScreen,
                                      bool animate)
{
    const Engine::Ref<INavigationScreen> target(targetScreen);
    INavigationScreen* current = CurrentScreen();
    if (current == nullptr && animate) Engine::Log::Warning(ANIMATED_ROOT);
    parameters = OrNew(std::move(parameters));
    parameters->NavigationDirection = NavigationDirection::Forward;
    parameters->LastScreen = current;
    parameters->NewScreen = target;
    parameters->Animated = animate;
    parameters->NewScreenIsRootScreen = setRootScreen;

    if (movePanelToTopOnShow) targetScreen.SetToTop(true);

    if (setRootScreen) {
        if (current != &targetScreen && !_screenStack.empty()) {
            if (parameters->ContainsKey(NavigationKeys::CUSTOM_HIDE)) {
                auto transition = NGNTransition::FromParameter((*parameters)[NavigationKeys::CUSTOM_HIDE]);
                if (!transition) Engine::Log::Warning("customHide holds no transition; the screen's own hide is used");
                if (INavigationScreen* top = Pop()) top->Close(transition, parameters, animate);
                CloseAllRemaining(parameters);
            }
            else if (!movePanelToTopOnShow) {
                if (INavigationScreen* top = Pop()) top->Close(parameters, animate);
                CloseAllRemaining(parameters);
            }
        }
    }
    else if (IsScreenInStack(targetScreen)) return;

    ScreenList covered;
    if (INavigationScreen* now = CurrentScreen()) {
        covered.assign(_screenStack.rbegin(), _screenStack.rend());
        parameters->Add(NavigationKeys::SCREEN_STACK, covered);
        parameters->Add(NavigationKeys::TARGET_SCREEN, target);
        const Engine::Ref<INavigationScreen> remembered(now);
        if (setRootScreen) _screenStack.clear();
        if (INavigationScreen* from = remembered.Get()) from->NavigateFrom(parameters, true, true);
    }
    if (!target) return;
    RegisterDelayedClose(targetScreen, std::move(covered));
    _screenStack.push_back(target);
    targetScreen.Open(parameters, animate);
}

void NavigationController::NavigateTo(const std::vector<INavigationScreen*>& targetScreens, NavigationBag parameters,
                                      bool animate)
{
    if (targetScreens.empty() || std::find(targetScreens.begin(), targetScreens.end(), nullptr) != targetScreens.end()) {
        Engine::Log::Warning("NavigateTo needs one or more target screens and no empty entry; nothing was navigated");
        return;
    }
    parameters = OrNew(std::move(parameters));
    NavigateTo(*targetScreens.front(), parameters, true, animate);
    for (std::size_t i = 1; i + 1 < targetScreens.size(); ++i) NavigateTo(*targetScreens[i], parameters, false, false);
    NavigateTo(*targetScreens.back(), parameters, false, animate);
}

void NavigationController::NavigateBack(NavigationBag parameters, bool animate)
{
    parameters = OrNew(std::move(parameters));
    parameters->NavigationDirection = NavigationDirection::Back;
    if (CanNavigateBack()) {
        if (INavigationScreen* top = CurrentScreen()) top->Close(parameters, animate);
        Pop();
        if (INavigationScreen* now = CurrentScreen()) now->NavigateTo(parameters, false);
    }
    if (debugMode) Engine::Log::Info(ToString());
}

void NavigationController::OpenDetached(const NavigationCommandMB& command)
{
    if (NavigationScreen* target = command.targetScreen.Get())
        OpenDetached(*target, command.GetNavigationParameters(), command.animate);
}

void NavigationController::OpenDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate)
{
    parameters = OrNew(std::move(parameters));
    _lastOpenedDetachedScreen = targetScreen;
    parameters->NavigationDirection = NavigationDirection::Detached;
    targetScreen.Open(parameters, animate);
}

void NavigationController::CloseDetached(const NavigationCommandMB& command)
{
    if (NavigationScreen* target = command.targetScreen.Get())
        CloseDetached(*target, command.GetNavigationParameters(), command.animate);
}

void NavigationController::CloseDetached(INavigationScreen& targetScreen, NavigationBag parameters, bool animate)
{
    parameters = OrNew(std::move(parameters));
    if (_lastOpenedDetachedScreen.Unchecked() == &targetScreen) _lastOpenedDetachedScreen.Reset();
    parameters->NavigationDirection = NavigationDirection::Detached;
    targetScreen.Close(parameters, animate);
}

std::string NavigationController::ToString() const
{
    std::string text = "NavigationStack: ";
    for (const auto& screen : _screenStack) text += "/" + ObjectName(screen);
    return text;
}

INavigationScreen* NavigationController::Pop()
{
    if (_screenStack.empty()) return nullptr;
    INavigationScreen* top = _screenStack.back().Get();
    _screenStack.pop_back();
    if (top != nullptr) top->PanelOpenFinished().Remove(this);
    return top;
}

void NavigationController::CloseAllRemaining(const NavigationBag& parameters)
{
    while (!_screenStack.empty())
        if (INavigationScreen* screen = Pop()) screen->Close(parameters, false);
}

void NavigationController::RegisterDelayedClose(INavigationScreen& target, ScreenList covered)
{
    // The stack is captured here rather than read back from the bag: a bag shared by several navigations
    // holds the entries of the earliest one first.
    target.PanelOpenFinished().Remove(this);
    target.PanelOpenFinished().Add(
        this, [this, screen = Engine::Ref<INavigationScreen>(target), covered = std::move(covered)](NavigationBag bag) {
            DelayedClose(screen, covered, bag);
        });
}

void NavigationController::DelayedClose(const Engine::Ref<INavigationScreen>& target, const ScreenList& covered,
                                        const NavigationBag& parameters)
{
    if (!parameters) return;
    // Copies: unregistering drops the handler that owns the originals.
    const Engine::Ref<INavigationScreen> opened = target;
    const ScreenList closing = covered;
    if (INavigationScreen* screen = opened.Get()) screen->PanelOpenFinished().Remove(this);
    for (const auto& entry : closing) {
        INavigationScreen* screen = entry.Get();
        if (screen == nullptr || entry == opened || screen == CurrentScreen()) continue;
        screen->Close(parameters, false);
    }
}

}
