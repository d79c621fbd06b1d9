#pragma once

#include "engine/audio/AudioManager.h"

namespace Quillet::UI {

// Audio categories the menus stop before they speak.
inline constexpr const char* SPEECH = "Speech";
inline constexpr const char* GAME_INTROS = "Game_Intros";

// The click every button plays.
inline void PlaySwitch(Engine::AudioManager* audio) {
    if (audio) audio->Play("switch");
}

}
