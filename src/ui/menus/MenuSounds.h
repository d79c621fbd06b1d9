#pragma once

#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"

namespace Quillet::UI {

// The click every button plays.
inline void PlaySwitch(Engine::AudioManager* audio) {
    if (audio) audio->Play(AudioCues::SWITCH);
}

// A tap on a game that is not built yet: a click alone would leave a child guessing.
inline void SayComingSoon(Engine::AudioManager* audio) {
    if (!audio) return;
    audio->StopCategory(AudioCues::SPEECH);
    audio->Play(AudioCues::COMING_SOON);
}

}
