#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AudioPlayback;

// A weak handle on one playing instance; harmless to use after the sound ended or its manager is gone.
class AudioHandle {
public:
    AudioHandle() = default;
    AudioHandle(std::weak_ptr<AudioPlayback> playback, uint64_t instance, std::string itemId);

    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;
    void SetPaused(bool paused);
    void SetVolume(float volume);
    // Seconds into the clip, start offset included; 0 once it stopped.
    double Time() const;
    // The audio item it plays; empty for clips played without an item.
    const std::string& ItemId() const { return _itemId; }
    // Whether a Play call returned it for something that was started.
    bool IsValid() const { return _instance != 0; }

private:
    std::weak_ptr<AudioPlayback> _playback;
    uint64_t _instance = 0;
    std::string _itemId;
};

}
