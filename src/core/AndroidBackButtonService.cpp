/*
 * Turns a press of the Escape key, or of an on-screen button, into a call on a single handler.
 * Helpers enter themselves in the service's list on Awake and leave it on OnDestroy. AttachTo
 * hooks Tick into the application's update phase, and Tick passes a key press to
 * HandleBackButtonPress, which picks the handler by priority and age.
 */
#include "core/AndroidBackButtonService.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "navigation/scenes/SceneLoader.h"

#include <algorithm>
#include <sstream>

namespace Quillet::Services {

void AndroidBackButtonHelper::Awake() {
    if (_service == nullptr) return;
    _service->RemoveListener(*this);
    _service->AddListener(*this);
}

void AndroidBackButtonHelper::OnDestroy() {
    if (_service != nullptr) _service->RemoveListener(*this);
}

void AndroidBackButtonService::AttachTo(Engine::Application& app) {
    // The address gives two services that are alive at the same time different keys.
    std::ostringstream key;
    key << "AndroidBackButtonService@" << static_cast<const void*>(this);
    _tick = app.AddSystem(Engine::FramePhase::Update, key.str(), [this] { Tick(); });
}

void AndroidBackButtonService::Tick() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) HandleBackButtonPress();
}

void AndroidBackButtonService::AddListener(AndroidBackButtonHelper& listener) { _listeners.emplace_back(&listener); }

void AndroidBackButtonService::RemoveListener(AndroidBackButtonHelper& listener) {
    std::erase_if(_listeners, [&listener](const Engine::Ref<AndroidBackButtonHelper>& entry) {
        // Entries whose handler is already gone are swept out along the way.
        return !entry || entry.Get() == &listener;
    });
}

AndroidBackButtonHelper* AndroidBackButtonService::HandleBackButtonPress() {
    // Behind the loading screen the screens below are on their way out and the next run is not up yet:
    // nothing there is to be left or paused.
    using Brambly::Library::SceneManagement::SceneLoader;
    if (SceneLoader::RequestInFlight() || SceneLoader::Instance() != nullptr) return nullptr;
    const std::vector<Engine::Ref<AndroidBackButtonHelper>> snapshot = _listeners;
    AndroidBackButtonHelper* chosen = nullptr;
    // With active handlers of priority 0, 10, 5 and 10 in list order, the fourth is chosen.
    for (const Engine::Ref<AndroidBackButtonHelper>& entry : snapshot) {
        AndroidBackButtonHelper* helper = entry.Get();
        if (helper == nullptr || !helper->gameObject().activeInHierarchy()) continue;
        // Later entries win ties: the newest handler of a priority reacts.
        if (chosen == nullptr || helper->priority >= chosen->priority) chosen = helper;
    }
    // Called after the loop, since the handler may close screens and so change the list.
    if (chosen != nullptr) chosen->ExecuteBackButton();
    return chosen;
}

}
