/*
 * Hands out rising voice ids, starting at 1, without playing any sound.
 */
#include "engine/audio/NullAudioBackend.h"

namespace Engine {

VoiceId NullAudioBackend::Start(const std::string&, float, double, bool) { return _nextVoice++; }

std::unique_ptr<AudioBackend> AudioBackend::CreateNull() { return std::make_unique<NullAudioBackend>(); }

}
