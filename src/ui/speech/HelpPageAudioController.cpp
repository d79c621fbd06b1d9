#include "ui/speech/HelpPageAudioController.h"

#include "engine/audio/AudioManager.h"
#include "ui/speech/AudioCues.h"

namespace Quillet::UI {

void HelpPageAudioController::OnEnable() {
    if (!_audio || audioName.empty()) return;
    _audio->StopCategory(AudioCues::SPEECH);
    _handle = _audio->Play(audioName);
}

void HelpPageAudioController::OnDisable() {
    // Only this page's own instance: the next page may already be speaking the same text.
    _handle.Stop();
    _handle = {};
}

}
