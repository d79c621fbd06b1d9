#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SystemHandle.h"

#include <vector>

namespace Engine {
class Application;
}

namespace Quillet::Services {

class AndroidBackButtonService;

// Priorities of the back handlers: the screen underneath, a running game, a dialog over either, a dialog
// over that dialog.
namespace BackPriority {
inline constexpr int SCREEN = 0;
inline constexpr int GAME = 5;
inline constexpr int DIALOG = 10;
inline constexpr int DIALOG_OVER_DIALOG = 20;
}

// A back handler: while its object is active it may be the one that hears the back key.
class AndroidBackButtonHelper : public Engine::Component {
public:
    void Construct(AndroidBackButtonService& service) { _service = &service; }

    int priority = BackPriority::SCREEN;
    Engine::Event<> AndroidBackButtonPressed;

    virtual void ExecuteBackButton() { AndroidBackButtonPressed.Invoke(); }

protected:
    // Removed and added again, so the newest handler stands last.
    void Awake() override;
    void OnDestroy() override;

private:
    AndroidBackButtonService* _service = nullptr;
};

// The one reader of the back key (Escape, and the device's back key that the platform reports as it): each
// press goes to exactly one handler, the most recently registered of the active ones with the highest
// priority; while the loading screen is up (or on its way) a press goes to none. The list holds handlers weakly, and a press picks its handler from the list as it is when the
// key comes; a handler may then close dialogs or unload scenes, and with them other handlers.
class AndroidBackButtonService {
public:
    AndroidBackButtonService() = default;
    AndroidBackButtonService(const AndroidBackButtonService&) = delete;
    AndroidBackButtonService& operator=(const AndroidBackButtonService&) = delete;

    // Reads the key every frame of the application.
    void AttachTo(Engine::Application& app);

    void AddListener(AndroidBackButtonHelper& listener);
    void RemoveListener(AndroidBackButtonHelper& listener);

    // The on-screen back button's press.
    void HandleBackButtonPressFromUI() { HandleBackButtonPress(); }
    // The handler that reacted; none when no handler is active.
    AndroidBackButtonHelper* HandleBackButtonPress();

private:
    void Tick();

    std::vector<Engine::Ref<AndroidBackButtonHelper>> _listeners;
    Engine::SystemHandle _tick;
};

}
