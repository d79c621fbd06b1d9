#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

using VoiceId = uint64_t;

// What the sound device does for a playing clip. The manager keeps the timing itself, so a backend
// only makes noise and never decides whether something is still playing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `path` at `startOffset` seconds; returns 0 when the device cannot play it.
    virtual VoiceId Start(const std::string& path, float volume, double startOffset, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // The voice ended on its own; the backend may reuse what it held for it.
    virtual void Release(VoiceId voice) = 0;
    virtual bool HasDevice() const = 0;

    // SDL_mixer on the default device, or the null backend when no device opens.
    static std::unique_ptr<AudioBackend> CreateDevice();
    static std::unique_ptr<AudioBackend> CreateNull();
};

}
