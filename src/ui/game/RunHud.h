#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Image;
class Text;
}

namespace Quillet::Services {
class GameService;
}

namespace Quillet::UI {

// The little overlay of a direct run: the countdown "3", "2", "1", the time left, the points, and each
// point change floating up where it was earned. It runs on real time, like the menus.
class RunHud : public Engine::Component {
public:
    static constexpr double COUNTDOWN_STEP = 1.0;

    // Builds the overlay as a kept root object and listens to the game service.
    static RunHud* Create(Services::GameService& gameService);

    bool CountdownDone() const { return _countdownDone; }
    // The game reported no time left.
    bool TimeUp() const { return _timeUp; }

protected:
    void OnDestroy() override;

private:
    void Listen(Services::GameService& gameService);
    void OnShowCountdown(std::function<void()> done);
    Engine::Routine Countdown(std::function<void()> done);
    void OnTimeChanged(std::int32_t seconds);
    void OnScoreChanged(std::int32_t change);
    void OnScoreAtPosition(std::int32_t change, Engine::Vec3 position);

    Services::GameService* _gameService = nullptr;
    Engine::Ref<Engine::Text> _time;
    Engine::Ref<Engine::Text> _points;
    Engine::Ref<Engine::Text> _countdown;
    Engine::Ref<Engine::Image> _dim;
    std::int32_t _total = 0;
    bool _countdownDone = false;
    bool _timeUp = false;
};

}
