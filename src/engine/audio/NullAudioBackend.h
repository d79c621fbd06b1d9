#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Silence: used by tests and headless runs, where only the manager's own timing matters.
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Start(const std::string& path, float volume, double startOffset, bool loop) override;
    void Stop(VoiceId) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId, float) override {}
    void Release(VoiceId) override {}
    bool HasDevice() const override { return false; }

private:
    VoiceId _nextVoice = 1;
};

}
