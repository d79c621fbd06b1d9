#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One request to play a clip whose length is already known.
struct ClipRequest {
    std::string path;
    std::string itemId;
    std::string category;
    double length = 0;
    float volume = 1;
    double delay = 0;
    double startOffset = 0;
    bool loop = false;
};

// The clips that are waiting or playing, timed on real seconds from their lengths, so the answers
// never depend on whether a sound device exists.
class AudioPlayback {
public:
    struct Instance {
        uint64_t id = 0;
        ClipRequest request;
        double delayLeft = 0;
        double position = 0;
        bool started = false;
        bool paused = false;
        VoiceId voice = 0;
    };

    explicit AudioPlayback(std::unique_ptr<AudioBackend> backend);
    ~AudioPlayback();

    uint64_t Start(const ClipRequest& request);
    void Stop(uint64_t id);
    // Waiting out its delay counts as playing: the sound has been asked for and will come.
    bool IsPlaying(uint64_t id) const;
    bool IsPaused(uint64_t id) const;
    void SetPaused(uint64_t id, bool paused);
    void SetVolume(uint64_t id, float volume);
    // Seconds into the clip, start offset included.
    double Time(uint64_t id) const;

    void StopWhere(const std::function<bool(const ClipRequest&)>& match);
    int CountWhere(const std::function<bool(const ClipRequest&)>& match) const;
    // Ids of the matching instances that are playing or waiting, in the order they were started.
    std::vector<uint64_t> PlayingWhere(const std::function<bool(const ClipRequest&)>& match) const;
    // The request an instance was started with, or nullptr once it ended.
    const ClipRequest* RequestOf(uint64_t id) const;
    void Tick(double realSeconds);
    bool HasDevice() const { return _backend->HasDevice(); }

private:
    const Instance* Find(uint64_t id) const;
    Instance* Find(uint64_t id);
    void BeginSound(Instance& instance);
    // Advances a started instance; false once it has reached the end of its clip.
    bool Advance(Instance& instance, double seconds);
    void Finish(Instance& instance, bool stopDevice);

    std::unique_ptr<AudioBackend> _backend;
    std::vector<Instance> _instances;
    uint64_t _nextId = 1;
};

}
