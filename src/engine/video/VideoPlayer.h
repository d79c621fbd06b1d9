#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/MediaClips.h"
#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class RawImage;
class VideoDecodeThread;
struct VideoFrame;

// Plays the picture of a video clip into a RawImage (or just into texture()). Opening and decoding run
// on a thread of the player's own; everything it reports (events, flags, the texture) changes only in
// the player's Update on the main thread. Playback time is real time, so a paused game (time scale 0)
// can still show a video.
//
// Prepare opens the clip and decodes its first frame; then `isPrepared` is set, `prepareCompleted` is
// raised and the first frame is drawn. A missing or broken file raises `errorReceived` instead and
// leaves the player idle (never preparing for ever). Play prepares first when needed.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // This function completely overwrites the previous clip and stops the player.
    void SetClip(VideoClipPtr clip);
    // A file outside the packed assets.
    void SetFile(std::filesystem::path file);
    const std::filesystem::path& file() const { return _file; }

    RawImage* targetImage() const;
    // Receives every frame shown from now on (none: only texture() has them).
    void SetTargetImage(RawImage* image);
    // The frame shown now (none before the first).
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    void Prepare();
    bool isPrepared() const { return _prepared; }
    bool isPreparing() const { return _decoder != nullptr && !_prepared && _error.empty(); }
    bool hasError() const { return !_error.empty(); }
    const std::string& error() const { return _error; }

    void Play();
    void Pause();
    // Stops and rewinds: not playing, time 0, the first frame shown again (the clip stays prepared).
    void Stop();
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    // Seconds from the start. Setting it seeks: the frame at that time is shown next, also while paused.
    double time() const { return _time; }
    void SetTime(double seconds);
    // Known once prepared (0 before).
    double length() const { return _length; }
    double frameRate() const { return _frameRate; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Index of the frame shown now, -1 before the first.
    std::int64_t frame() const { return _frameIndex; }

    // On (the default): Play starts the clock only once the first frame is there.
    bool waitForFirstFrame() const { return _waitForFirstFrame; }
    void SetWaitForFirstFrame(bool wait) { _waitForFirstFrame = wait; }
    // On (the default): when decoding falls behind, late frames are dropped to hold real time. Off: the
    // clock waits for them, so every frame is shown.
    bool skipOnDrop() const { return _skipOnDrop; }
    void SetSkipOnDrop(bool skip) { _skipOnDrop = skip; }
    // Off by default: frameReady is raised only when this is on.
    bool sendFrameReadyEvents() const { return _sendFrameReadyEvents; }
    void SetSendFrameReadyEvents(bool send) { _sendFrameReadyEvents = send; }

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;
    // With the index of the frame now shown.
    Event<VideoPlayer&, std::int64_t> frameReady;
    // The end of the clip was reached (playback stops there unless looping).
    Event<VideoPlayer&> loopPointReached;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void Present(const VideoFrame& frame);
    void Fail(const std::string& error);
    void ReachEnd();

    std::filesystem::path _file;
    VideoClipPtr _clip;
    Ref<RawImage> _target;
    std::shared_ptr<Texture> _texture;
    std::unique_ptr<VideoDecodeThread> _decoder;
    std::string _error;
    bool _prepared = false;
    bool _playing = false;
    bool _paused = false;
    bool _looping = false;
    bool _waitForFirstFrame = true;
    bool _skipOnDrop = true;
    bool _sendFrameReadyEvents = false;
    // A frame of the current seek has been shown: the clock may run.
    bool _shownSinceSeek = false;
    double _time = 0.0;
    double _length = 0.0;
    double _frameRate = 0.0;
    int _width = 0;
    int _height = 0;
    std::int64_t _frameIndex = -1;
    double _lastFrameTime = 0.0;
};

}  // namespace Engine
