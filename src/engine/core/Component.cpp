/*
 * Turns a component's state flags into lifecycle callbacks. SetEnabled and DestroyNow change a
 * flag and then call SyncLifecycle, which compares the wanted state with what has already been
 * called and runs the difference through SafeCall. Routine calls are forwarded to the current
 * Application's scheduler, with the component as owner.
 */
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

Component::~Component() = default;

RectTransform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetName(std::string name) { _gameObject->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    CallbackScope scope;
    _enabled = enabled;
    SyncLifecycle();
}

void Component::SyncLifecycle() {
    // The object's own transform gets no lifecycle callbacks, and a component without an object
    // has no state to compare.
    if (_gameObject == nullptr || this == _gameObject->_transform) return;
    const GameObject& go = *_gameObject;
    if (!_destroyed && go._activeInHierarchy && !_awakeCalled) {
        // Set before the call, so a nested sync, such as SetEnabled inside Awake, cannot run Awake
        // twice.
        _awakeCalled = true;
        SafeCall(&Component::Awake, "Awake");
    }
    // Evaluated after Awake, which may have changed the state: if Awake calls SetEnabled(false),
    // OnEnable is not run.
    bool shouldBeEnabled = !_destroyed && _awakeCalled && _enabled && go._activeInHierarchy;
    if (shouldBeEnabled && !_onEnableCalled) {
        _onEnableCalled = true;
        SafeCall(&Component::OnEnable, "OnEnable");
    } else if (!shouldBeEnabled && _onEnableCalled) {
        // Cleared first, so isActiveAndEnabled() is already false inside OnDisable.
        _onEnableCalled = false;
        SafeCall(&Component::OnDisable, "OnDisable");
    }
    if ((_destroyed || !go._activeInHierarchy) && Application::HasCurrent()) StopAllRoutines();
}

void Component::RunStartIfPending() {
    if (_startCalled) return;
    // Set even if Start then throws; a failed Start is not retried.
    _startCalled = true;
    SafeCall(&Component::Start, "Start");
}

void Component::SafeCall(void (Component::*callback)(), const char* what) {
    try {
        (this->*callback)();
    } catch (const std::exception& e) {
        Log::Exception(Format("{0}.{1}: {2}", name(), what, e.what()));
    } catch (...) {
        Log::Exception(Format("{0}.{1}: unknown exception", name(), what));
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !IsAlive() || !_gameObject->activeInHierarchy()) {
        Log::Warning("Routine not started: {0} is not active", name());
        return {};
    }
    return Application::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Application::HasCurrent()) Application::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Application::HasCurrent()) Application::Current().Routines().StopAll(*this);
}

void Component::DestroyNow() {
    if (_destroyed || !IsAlive()) return;
    if (this == _gameObject->_transform) {
        Log::Error("{0}: a RectTransform is destroyed only with its GameObject", name());
        return;
    }
    CallbackScope scope;
    // Must precede the sync: it forces the wanted state to disabled, so OnDisable runs before
    // OnDestroy, and it makes a nested DestroyNow return at once.
    _destroyed = true;
    SyncLifecycle();
    if (_awakeCalled) SafeCall(&Component::OnDestroy, "OnDestroy");
    if (Application::HasCurrent()) Application::Current().UnregisterComponent(*this);
    UnregisterHandle();
    // Comes last because the steps above still reach the object, for instance name() when a
    // callback's exception is logged.
    _gameObject->DetachComponent(*this);
}

}  // namespace Engine
