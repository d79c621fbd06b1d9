#pragma once

#include "engine/core/Component.h"

namespace Quillet::Services {
class SceneService;
}

namespace Quillet::UI {

// The intro scene's component: after a short pause it hands over to the main menu.
class Intro : public Engine::Component {
public:
    static constexpr double PAUSE = 2.0;

    void Construct(Services::SceneService& scenes) { _scenes = &scenes; }

protected:
    void Start() override;

private:
    Engine::Routine HandOver();

    Services::SceneService* _scenes = nullptr;
};

}
