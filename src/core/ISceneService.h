#pragma once

#include "core/Fwd.h"
#include "engine/core/Event.h"

#include <memory>

namespace Engine {
class Scene;
}

namespace Quillet::Services {

// What the game service needs of the scene service that switches between the menu and the game scenes.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    // Raised when a game scene has loaded and its first graphic design is selected.
    virtual Engine::Event<Engine::Scene&, std::shared_ptr<GameInfo>>& GameSceneLoaded() = 0;
    // False when the load is refused.
    virtual bool LoadGameScene(std::shared_ptr<GameInfo> gameInfo, bool showLoadingScene) = 0;
    virtual void UnloadGame() = 0;
    // Takes the loading screen away once the game has set itself up.
    virtual void RemoveLoadingScreen() = 0;
};

}
