#pragma once

#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"

namespace Quillet::UI {

// The click every button plays.
inline void PlaySwitch(Engine::AudioManager* audio) {
    if (audio) audio->Play(AudioCues::SWITCH);
}

}
