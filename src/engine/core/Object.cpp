/*
 * Gives each object its identity and turns destroy requests into either a queued or an immediate
 * destruction. Construction registers a handle, and IsAlive follows that handle until DestroyNow
 * removes it. The scene walk at the end feeds the FindObject templates.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
int g_nextInstanceId = 1;

void CollectLoaded(GameObject& object, bool includeInactive, std::vector<GameObject*>& out) {
    if (!object.IsAlive()) return;
    // Stops the descent too, so nothing below an inactive object is listed.
    if (!includeInactive && !object.activeInHierarchy()) return;
    out.push_back(&object);
    RectTransform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectLoaded(t.GetChild(i).gameObject(), includeInactive, out);
}
}  // namespace

Object::Object(std::string name) : _name(std::move(name)), _instanceId(g_nextInstanceId++) {
    _handle = ObjectRegistry::Register(this);
}

// Does nothing after a regular destruction, because the handle was already unregistered and no
// longer matches its slot.
Object::~Object() { ObjectRegistry::Unregister(_handle); }

void Object::UnregisterHandle() { ObjectRegistry::Unregister(_handle); }

void Object::DestroyNow() { UnregisterHandle(); }

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive() || object->_destroyRequested) return;
    // Without an Application there is no queue to wait in, so the object goes at once.
    if (!Application::HasCurrent()) {
        DestroyImmediate(object);
        return;
    }
    // Makes repeated requests harmless: the object is queued once by this path.
    object->_destroyRequested = true;
    Application::Current().QueueDestroy(*object, Time::timeAsDouble());
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive() || object->_destroyRequested) return;
    if (delaySeconds <= 0.0f || !Application::HasCurrent()) {
        Destroy(object);
        return;
    }
    // _destroyRequested stays unset, so a plain Destroy can still come sooner. A delay of 5 at
    // time 10 queues the object for 15.
    Application::Current().QueueDestroy(*object, Time::timeAsDouble() + delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    // Keeps the object's memory valid until DestroyNow has returned, even if it buries itself.
    CallbackScope scope;
    object->DestroyNow();
}

namespace detail {

std::vector<GameObject*> LoadedGameObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    if (!Application::HasCurrent()) return out;
    SceneManager& scenes = Application::Current().Scenes();
    auto collectScene = [&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) CollectLoaded(*root, includeInactive, out);
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) collectScene(scenes.GetSceneAt(i));
    collectScene(scenes.keptObjectsScene());
    return out;
}

}  // namespace detail

}  // namespace Engine
