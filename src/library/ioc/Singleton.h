#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <mutex>
#include <string>

namespace Brambly::Library::IoC {

namespace detail {
// The singleton's log lines, out of line so that its users need not see the log.
void ReportRefusedAfterQuit(const std::string& typeName);
void ReportSeveralInstances();
void ReportMadeInstance(const std::string& typeName, const std::string& objectName);
void ReportFoundInstance(const std::string& objectName);
}

// Base of scene components of which exactly one may exist; Instance() finds it or makes it.
template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance();

protected:
    Singleton() = default;
    // Once the application quits, the instance is not made again while it runs; any other destruction
    // only forgets it.
    void OnDestroy() override;

private:
    struct State {
        Engine::Ref<T> instance;
        std::mutex lock;
        bool applicationIsQuitting = false;
    };
    static State& Shared();
};

template <class T>
typename Singleton<T>::State& Singleton<T>::Shared() {
    static State state;
    return state;
}

template <class T>
T* Singleton<T>::Instance() {
    State& state = Shared();
    const std::string typeName = Engine::TypeName<T>();
    // The refusal holds for the application that quit, not for one started after it.
    if (state.applicationIsQuitting && Engine::Application::HasCurrent() &&
        !Engine::Application::Current().isQuitting()) {
        state.applicationIsQuitting = false;
    }
    if (state.applicationIsQuitting) {
        detail::ReportRefusedAfterQuit(typeName);
        return nullptr;
    }
    std::lock_guard guard(state.lock);
    if (!state.instance) {
        const std::vector<T*> existing = Engine::Object::FindObjectsOfType<T>();
        state.instance = existing.empty() ? nullptr : existing.front();
        if (existing.size() > 1) {
            detail::ReportSeveralInstances();
            return state.instance.Get();
        }
        if (existing.empty()) {
            Engine::GameObject* object = Engine::GameObject::Create("(singleton) " + typeName);
            state.instance = object->AddComponent<T>();
            Engine::GameObject::DontDestroyOnLoad(*object);
            detail::ReportMadeInstance(typeName, object->name());
        } else {
            detail::ReportFoundInstance(existing.front()->gameObject().name());
        }
    }
    return state.instance.Get();
}

template <class T>
void Singleton<T>::OnDestroy() {
    State& state = Shared();
    if (Engine::Application::HasCurrent() && Engine::Application::Current().isQuitting()) {
        state.applicationIsQuitting = true;
    }
    if (state.instance.Unchecked() == static_cast<T*>(this)) state.instance.Reset();
}

}
