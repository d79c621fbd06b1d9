#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/game/OverlayHelper.h"

#include <cstdint>

namespace Engine {
class AudioManager;
class RectTransform;
class Text;
}

namespace Quillet::Services {
class GameService;
}

namespace Quillet::UI {

// The bar over a running game: the points, the seconds left and the pause button. Each point change
// rises (or sinks) from the score; the clock pulses every second of the last ten.
class GameOverlayHelper : public OverlayHelper {
public:
    static constexpr std::int32_t CRITICAL_SECONDS = 10;
    static constexpr const char* DEFAULT_TIME_TEXT = "60";

    void Construct(Services::NavigationService& navService, Services::GameService& gameService,
                   Engine::AudioManager* audio);

    void OnGameSetup();
    void OnTimeChanged(std::int32_t seconds);
    void OnScoreChanged(std::int32_t change);
    // The pause button.
    void PauseGame();
    void Unload();

    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::RectTransform> pointsIcon;
    Engine::Ref<Engine::RectTransform> timeIcon;
    // A text object; each point change at the score is a copy of it.
    Engine::PrefabPtr achievedPointsTemplate;

protected:
    void ShowHideStateDependent(NavigationState state, bool animate) override;

private:
    void PlayCriticalTimePulse();
    void AnimatePoints(std::int32_t change);

    Services::GameService* _gameService = nullptr;
    Engine::AudioManager* _audio = nullptr;
    std::int32_t _previousTime = 0;
};

}
