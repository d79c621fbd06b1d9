/*
 * Turns a press of the speaker button into one spoken cue. OnClick stops what is speaking, asks
 * WhatToSay for the cue that suits the current screen and keeps the handle of what it plays.
 * Update watches that handle and passes a changed state on to the button's view model. Presses do
 * nothing until Construct has supplied the services.
 */
#include "ui/speech/MainMenuAudioButton.h"

#include "core/AppInfoService.h"
#include "core/AudioCues.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "ui/menus/MenuButtonView.h"
#include "util/carousel/ScrollRectGridLoopable.h"

#include <cstdio>

namespace Quillet::UI {

namespace {

using NavState = Services::NavigationService::NavigationState;

// Has to stay part of the ids GameIntroId builds, because OwnIntroPlaying recognises an
// introduction by it.
constexpr const char* INTRO_MARK = "Game_Intro";

}

void MainMenuAudioButton::Construct(Services::NavigationService& navService, Services::AppInfoService& appInfo,
                                    Engine::AudioManager& audio) {
    _navService = &navService;
    _appInfo = &appInfo;
    _audio = &audio;
}

void MainMenuAudioButton::SetCarousel(Brambly::OldScripts::ScrollRectGridLoopable* carousel) { _carousel = carousel; }

std::optional<std::string> MainMenuAudioButton::GameIntroId(int grade, int card) {
    // The limit keeps the grades' ids apart: card 7 is "Game_Intro_0007" in grade 1 and
    // "Game_Intro_1007" in grade 2, so a card 1007 of grade 1 would collide.
    if (card < 1 || card > 999) return std::nullopt;
    char id[32];
    if (grade == 1)
        std::snprintf(id, sizeof id, "Game_Intro_%04d", card);
    else if (grade == 2)
        std::snprintf(id, sizeof id, "Game_Intro_1%03d", card);
    else
        return std::nullopt;
    return std::string(id);
}

bool MainMenuAudioButton::OwnIntroPlaying() const {
    return _handle.IsPlaying() && _handle.ItemId().find(INTRO_MARK) != std::string::npos;
}

void MainMenuAudioButton::Update() {
    // Only an introduction lights the button; a prompt is kept only to be stopped by the next press.
    const ButtonState state = OwnIntroPlaying() ? ButtonState::Selected : ButtonState::Unselected;
    // Runs often, so the view model is touched only when the state really changes.
    if (state == _state) return;
    _state = state;
    if (menuButton) menuButton->ViewModel()->SetButtonState(state);
}

void MainMenuAudioButton::OnDisable() {
    _handle.Stop();
    // Dropping the handle also refreshes the state at once, so the button isn't left selected
    // while the component is disabled and not updated.
    Keep({});
}

void MainMenuAudioButton::Keep(Engine::AudioHandle handle) {
    _handle = std::move(handle);
    Update();
}

// An empty result means there is nothing to say. The services are used unchecked here; OnClick
// checks them first.
std::string MainMenuAudioButton::WhatToSay() const {
    switch (_navService->CurrentNavigationState()) {
        case NavState::Puzzle:
            return AudioCues::HELP_PUZZLE_OVERVIEW;
        case NavState::HighScores:
            return AudioCues::BEST_RESULTS;
        case NavState::GameSelection: {
            const Brambly::OldScripts::ScrollRectGridLoopable* carousel = _carousel.Get();
            if (!carousel || carousel->GetCellCount() == 0) return {};
            // The theme's numeric value serves as the grade, so renumbering the enum would change
            // which introductions are spoken. The snapped index counts from 0, the cards from 1.
            const std::optional<std::string> intro =
                GameIntroId(static_cast<int>(_appInfo->CurrentTheme()), carousel->SnappedIndex() + 1);
            // Grades without spoken cards hear how the screen works instead.
            return intro ? *intro : std::string(AudioCues::HELP_GAME_SELECTION);
        }
        default:
            return {};
    }
}

void MainMenuAudioButton::OnClick() {
    if (!_audio || !_navService || !_appInfo) return;
    // Only an introduction is toggled off by a second press; a prompt that is still playing is
    // stopped below and spoken again from the start.
    if (OwnIntroPlaying()) {
        _handle.Stop();
        Keep({});
        return;
    }
    // Its own prompt as well as anyone else's voice, so one press never speaks over another.
    _handle.Stop();
    _audio->StopCategory(AudioCues::SPEECH);
    _audio->StopCategory(AudioCues::GAME_INTROS);
    // Chosen after the silencing, so a press on a screen with nothing to say still ends the
    // voices.
    const std::string id = WhatToSay();
    Keep(id.empty() ? Engine::AudioHandle{} : _audio->Play(id));
}

}
