#pragma once

#include "engine/audio/AudioHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class AudioManager;
}

namespace Brambly::OldScripts {
class ScrollRectGridLoopable;
}

namespace Quillet::Services {
class AppInfoService;
class NavigationService;
}

namespace Quillet::UI {

// The main menu's speaker button: speaks the current screen's prompt, or the introduction of the game
// card in the middle of the carousel. It shows itself selected while an introduction it started plays, and
// a second press stops it.
class MainMenuAudioButton : public Engine::Component {
public:
    enum class ButtonState { Unselected, Selected };

    void Construct(Services::NavigationService& navService, Services::AppInfoService& appInfo,
                   Engine::AudioManager& audio);
    // The game selection's carousel; without one (or with no cards) no introduction is spoken.
    void SetCarousel(Brambly::OldScripts::ScrollRectGridLoopable* carousel) { _carousel = carousel; }

    void OnClick();
    void ReadCurrentGameInfo();
    void StopAudio();

    ButtonState State() const { return _state; }
    // The introduction of the n-th card (1-based) of a grade; none for grades without spoken cards.
    static std::optional<std::string> GameIntroId(int grade, int card);

    // Raised when the state changes, so the button's look can follow.
    Engine::Event<ButtonState> StateChanged;

protected:
    void Update() override;

private:
    bool OwnIntroPlaying() const;
    void Keep(Engine::AudioHandle handle);
    std::optional<std::string> CurrentCardIntro() const;
    std::string ScreenPrompt() const;

    Services::NavigationService* _navService = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    Engine::AudioManager* _audio = nullptr;
    Engine::Ref<Brambly::OldScripts::ScrollRectGridLoopable> _carousel;
    Engine::AudioHandle _handle;
    ButtonState _state = ButtonState::Unselected;
};

}
