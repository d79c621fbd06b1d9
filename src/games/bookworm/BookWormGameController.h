#pragma once

#include "core/BasicGameController.h"
#include "engine/core/Ref.h"

namespace Quillet::Games::Shared {
class ThemeScenery;
}

namespace Quillet::Games::Bookworm {

class BookwormGame;

// The bookworm's side of the mini-game contract: sets the clock and forwards to the bookworm game.
class BookWormGameController : public BasicGameController {
public:
    Engine::Ref<BookwormGame> _bookWormGame;
    Engine::Ref<Shared::ThemeScenery> _scenery;

    // Sets the clock and the game up for the record's difficulty (the base's fallback without one).
    void InitGame(std::shared_ptr<GameInfo> info) override;
    void StartGame() override;
    void PauseGame() override;
    void ResumeGame() override;

private:
    void OnPointsEarned(int points, Engine::Vec3 position);
};

}
