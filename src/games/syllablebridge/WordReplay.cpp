/*
 * Restarts the spoken word on a click, first stopping other sounds in its category, and ignores
 * clicks until there is a clip.
 */
#include "games/syllablebridge/WordReplay.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace Quillet::Games::SyllableBridge {

void WordReplay::OnPointerClick(Engine::PointerEventData&) {
    if (!voice || voice->clip.empty()) return;
    if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->StopCategory(voice->category);
    voice->Play();
}

}
