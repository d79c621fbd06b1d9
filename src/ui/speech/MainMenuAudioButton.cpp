#include "ui/speech/MainMenuAudioButton.h"

#include "core/AppInfoService.h"
#include "engine/audio/AudioManager.h"
#include "ui/navigation/NavigationService.h"
#include "ui/speech/AudioCues.h"
#include "util/carousel/ScrollRectGridLoopable.h"

#include <cstdio>

namespace Quillet::UI {

namespace {

using NavState = Services::NavigationService::NavigationState;

constexpr const char* INTRO_MARK = "Game_Intro";

}

void MainMenuAudioButton::Construct(Services::NavigationService& navService, Services::AppInfoService& appInfo,
                                    Engine::AudioManager& audio) {
    _navService = &navService;
    _appInfo = &appInfo;
    _audio = &audio;
}

std::optional<std::string> MainMenuAudioButton::GameIntroId(int grade, int card) {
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
    // Only an introduction lights the button; a prompt's handle is let go at the next look.
    if (!OwnIntroPlaying()) _handle = {};
    const ButtonState state = OwnIntroPlaying() ? ButtonState::Selected : ButtonState::Unselected;
    if (state == _state) return;
    _state = state;
    StateChanged.Invoke(state);
}

void MainMenuAudioButton::Keep(Engine::AudioHandle handle) {
    _handle = std::move(handle);
    Update();
}

std::string MainMenuAudioButton::ScreenPrompt() const {
    switch (_navService->CurrentNavigationState()) {
        case NavState::Puzzle:
            return AudioCues::HELP_PUZZLE_OVERVIEW;
        case NavState::HighScores:
            return AudioCues::BEST_RESULTS;
        case NavState::GameSelection:
            return AudioCues::HELP_GAME_SELECTION;
        default:
            return {};
    }
}

void MainMenuAudioButton::OnClick() {
    if (!_audio || !_navService) return;
    if (OwnIntroPlaying()) {
        _handle.Stop();
        Keep({});
        return;
    }
    // Its own prompt as well as anyone else's voice, so one press never speaks over another.
    _handle.Stop();
    _audio->StopCategory(AudioCues::SPEECH);
    _audio->StopCategory(AudioCues::GAME_INTROS);
    const std::string prompt = ScreenPrompt();
    Keep(prompt.empty() ? Engine::AudioHandle{} : _audio->Play(prompt));
}

std::optional<std::string> MainMenuAudioButton::CurrentCardIntro() const {
    const Brambly::OldScripts::ScrollRectGridLoopable* carousel = _carousel.Get();
    if (!carousel || carousel->GetCellCount() == 0) return std::nullopt;
    return GameIntroId(static_cast<int>(_appInfo->CurrentTheme()), carousel->SnappedIndex() + 1);
}

void MainMenuAudioButton::ReadCurrentGameInfo() {
    if (!_audio || !_navService || !_appInfo) return;
    const NavState state = _navService->CurrentNavigationState();
    if (state != NavState::GameSelection && state != NavState::HighScores) return;
    if (OwnIntroPlaying()) {
        _handle.Stop();
        Keep({});
        return;
    }
    _handle.Stop();
    _audio->StopCategory(AudioCues::SPEECH);
    _audio->StopCategory(AudioCues::GAME_INTROS);
    std::string id = AudioCues::BEST_RESULTS;
    if (state == NavState::GameSelection) {
        const std::optional<std::string> intro = CurrentCardIntro();
        // Grades without spoken cards hear the screen's help instead; an empty carousel hears nothing.
        const bool cards = _carousel && _carousel->GetCellCount() > 0;
        id = intro ? *intro : cards ? std::string(AudioCues::HELP_GAME_SELECTION) : std::string();
    }
    Keep(id.empty() ? Engine::AudioHandle{} : _audio->Play(id));
}

void MainMenuAudioButton::StopAudio() {
    if (_audio) _audio->StopCategory(AudioCues::GAME_INTROS);
}

}
