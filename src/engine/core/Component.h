#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {

class GameObject;
class RectTransform;
class Routine;

// Behaviour attached to a GameObject. Lifecycle, per component:
//   Awake        once, when its object is first active in the hierarchy (inside AddComponent when it is);
//                Construct(...) injection runs before it
//   OnEnable     each time it becomes active and enabled (right after Awake the first time)
//   Start        once, before its first Update
//   Update / LateUpdate every frame, FixedUpdate every fixed step, while active and enabled
//   OnDisable    each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy    when destroyed, only if Awake ran
// Deactivating the object (not just disabling the component) stops the component's routines.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    RectTransform& transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return _enabled; }
    // This function completely overwrites the previous switch; OnEnable / OnDisable follow when it matters.
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const { return _onEnableCalled; }

    // The lookups of the object (GameObject.h): a file that uses them includes it.
    template <class T>
    T* GetComponent() const {
        return Owner<T>().template GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Owner<T>().template GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Owner<T>().template GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return Owner<T>().template GetComponentInParent<T>(includeInactive);
    }

    // Runs the routine at once until its first wait; it then resumes in the frame loop. Needs the object
    // active in the hierarchy (otherwise a warning is logged and nothing starts).
    RoutineHandle StartRoutine(Routine routine);
    // Stops it and destroys its frame (RAII cleanup runs). Unknown or finished handles are ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class GameObject;

    // The object, under a type that depends on T (see detail::Deferred).
    template <class T>
    const typename detail::Deferred<T, GameObject>::type& Owner() const {
        return *_gameObject;
    }

    friend class Application;
    friend class RectTransform;

    // Brings Awake / OnEnable / OnDisable in line with the current state; returns false if destroyed.
    void SyncLifecycle();
    void RunStartIfPending();
    // Runs a callback; an exception it throws is logged with the object's name and goes no further.
    void SafeCall(void (Component::*callback)(), const char* what);

    GameObject* _gameObject = nullptr;
    int _updateIndex = -1;
    bool _enabled = true;
    bool _awakeCalled = false;
    bool _onEnableCalled = false;
    bool _startCalled = false;
    bool _destroyed = false;
};

}  // namespace Engine
