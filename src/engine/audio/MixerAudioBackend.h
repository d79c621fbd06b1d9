#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace Engine {

// SDL_mixer: every clip is decoded once into a chunk and played on a free channel.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the default sound device; nullptr when there is none.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    VoiceId Start(const std::string& path, float volume, double startOffset, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Release(VoiceId voice) override;
    bool HasDevice() const override { return true; }

private:
    struct Impl;
    explicit MixerAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}
