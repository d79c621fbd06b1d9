#include "navigation/PanelHardSwitch.h"

#include "engine/routines/Waits.h"

namespace Brambly::Library::Navigation {

void PanelHardSwitch::Awake()
{
    isOpenOnStart = true;
    Panel::Awake();
}

void PanelHardSwitch::KillTweens()
{
    if (_pendingDeactivation) StopRoutine(_pendingDeactivation);
    _pendingDeactivation = {};
}

void PanelHardSwitch::DoShow(float, NavigationDirection)
{
    SetActive(true);
}

void PanelHardSwitch::DoHide(float duration, NavigationDirection)
{
    if (!gameObject().activeInHierarchy()) {
        SetActive(false);
        return;
    }
    _pendingDeactivation = StartRoutine(DeactivateLater(duration));
}

Engine::Routine PanelHardSwitch::DeactivateLater(float delay)
{
    if (delay > 0.0f) co_await Engine::WaitSeconds(delay);
    co_await Engine::EndOfFrame();
    _pendingDeactivation = {};
    SetActive(false);
}

}
