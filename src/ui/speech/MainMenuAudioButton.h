#pragma once

#include "engine/audio/AudioHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/menus/MenuButtonViewModel.h"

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

class MenuButtonView;

// The main menu's speaker button: on the game selection it introduces the snapped game card (grades
// without spoken cards hear the screen's help), elsewhere it speaks the screen's prompt. It shows itself
// selected while an introduction it started plays, and a second press stops it. One voice at a time: a
// press silences every prompt and introduction before it speaks.
class MainMenuAudioButton : public Engine::Component {
public:
    void Construct(Services::NavigationService& navService, Services::AppInfoService& appInfo,
                   Engine::AudioManager& audio);

    // The button whose look follows the state.
    Engine::Ref<MenuButtonView> menuButton;
    // The game selection's carousel; without one (or with no cards) the game selection hears nothing.
    void SetCarousel(Brambly::OldScripts::ScrollRectGridLoopable* carousel);

    void OnClick();

    ButtonState State() const { return _state; }
    // The introduction of the n-th card (1-based) of a grade; none for grades without spoken cards.
    static std::optional<std::string> GameIntroId(int grade, int card);

protected:
    void Update() override;
    // Its voice belongs to the screen it was pressed on: leaving that screen (the back key too) ends it.
    void OnDisable() override;

private:
    bool OwnIntroPlaying() const;
    void Keep(Engine::AudioHandle handle);
    std::string WhatToSay() const;

    Services::NavigationService* _navService = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    Engine::AudioManager* _audio = nullptr;
    Engine::Ref<Brambly::OldScripts::ScrollRectGridLoopable> _carousel;
    Engine::AudioHandle _handle;
    ButtonState _state = ButtonState::Unselected;
};

}
