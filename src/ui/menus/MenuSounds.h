#pragma once

#include "engine/audio/AudioManager.h"
#include "ui/speech/AudioCues.h"

namespace Quillet::UI {

// The click every button plays.
inline void PlaySwitch(Engine::AudioManager* audio) {
    if (audio) audio->Play(AudioCues::SWITCH);
}

}
