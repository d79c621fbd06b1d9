#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Quillet::Services {
class AppInfoService;
}

namespace Quillet::UI {

// Shows the one object of the current grade's world; with no grade chosen, none of them.
class ThemeDependentActivator : public Engine::Component {
public:
    void Construct(Services::AppInfoService& appInfo) { _appInfo = &appInfo; }

    Engine::Ref<Engine::GameObject> _underwater;
    Engine::Ref<Engine::GameObject> _jungle;
    Engine::Ref<Engine::GameObject> _fantasy;
    Engine::Ref<Engine::GameObject> _space;

    void UpdateItems();

protected:
    void Awake() override;
    void Start() override { UpdateItems(); }
    void OnDestroy() override;

private:
    Services::AppInfoService* _appInfo = nullptr;
};

}
