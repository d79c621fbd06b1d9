#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Quillet::Recorder {

// What a recorded run played, and when, so it can be mixed into the clip's sound afterwards.
class SoundTrack {
public:
    // Seconds since the recording began; voices started now begin at this time.
    void SetClock(double seconds) { _clock = seconds; }
    double clock() const { return _clock; }

    Engine::VoiceId Start(const std::string& path, float volume, double startOffset, bool loop);
    void Stop(Engine::VoiceId voice);
    void SetVolume(Engine::VoiceId voice, float volume);
    std::size_t voiceCount() const { return _voices.size(); }

    // The first `seconds` mixed, interleaved stereo at `sampleRate`; clips that cannot be read are silent.
    std::vector<float> Mix(double seconds, int sampleRate) const;

private:
    struct Voice {
        std::string path;
        float volume = 1.0f;
        double startOffset = 0.0;
        double start = 0.0;
        double stop = std::numeric_limits<double>::infinity();
        bool loop = false;
    };
    Voice* Find(Engine::VoiceId voice);

    std::vector<Voice> _voices;
    double _clock = 0.0;
};

// The sound "device" of a recording: it plays nothing and writes down every voice into a sound track.
class RecordingAudioBackend final : public Engine::AudioBackend {
public:
    explicit RecordingAudioBackend(std::shared_ptr<SoundTrack> track) : _track(std::move(track)) {}

    Engine::VoiceId Start(const std::string& path, float volume, double startOffset, bool loop) override {
        return _track->Start(path, volume, startOffset, loop);
    }
    void Stop(Engine::VoiceId voice) override { _track->Stop(voice); }
    // Pauses are rare in a tutorial run; the voice plays through them.
    void SetPaused(Engine::VoiceId, bool) override {}
    void SetVolume(Engine::VoiceId voice, float volume) override { _track->SetVolume(voice, volume); }
    void Release(Engine::VoiceId) override {}
    bool HasDevice() const override { return false; }

private:
    std::shared_ptr<SoundTrack> _track;
};

}  // namespace Quillet::Recorder
