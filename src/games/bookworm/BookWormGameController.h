#pragma once

#include "core/BasicGameController.h"
#include "engine/core/Ref.h"

namespace Quillet::Games::Bookworm {

class BookwormGame;

// The bookworm's side of the mini-game contract: sets the clock and forwards to the bookworm game.
class BookWormGameController : public BasicGameController {
public:
    static constexpr float DEFAULT_TIME_LIMIT = 60.0f;

    Engine::Ref<BookwormGame> _bookWormGame;

    // Without a selected difficulty the record gets difficulty 1 with a minute of play.
    void InitGame(std::shared_ptr<GameInfo> info) override;
    void StartGame() override;
    void PauseGame() override;
    void ResumeGame() override;

private:
    void OnPointsEarned(int points, Engine::Vec3 position);
};

}
