/*
 * Starts a page's spoken text on enabling and stops it on disabling. Without an audio manager or a
 * name, Speak leaves other speech running.
 */
#include "ui/speech/HelpPageAudioController.h"

#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"

namespace Quillet::UI {

void HelpPageAudioController::Speak() {
    if (!_audio || audioName.empty()) return;
    _handle.Stop();
    _audio->StopCategory(AudioCues::SPEECH);
    _handle = _audio->Play(audioName);
}

void HelpPageAudioController::Silence() {
    _handle.Stop();
    _handle = {};
}

}
