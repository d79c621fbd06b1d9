/*
 * Plays a clip by taking decoded frames from a VideoDecodeThread and matching their times to a
 * clock advanced in Update. Prepare creates the decoder, and Update then waits for the first
 * queued frame, shows it, and moves the clock while playing. Every seek clears _shownSinceSeek,
 * which holds the clock until a frame from the new position has been presented. Dropping the
 * decoder makes the player idle.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecodeThread.h"

namespace Engine {

namespace {
// Frame times are rounded by the container; a frame this close to the clock is due.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(VideoClipPtr clip) {
    _clip = std::move(clip);
    _file = _clip != nullptr ? _clip->file : std::filesystem::path();
    Reset();
}

void VideoPlayer::SetFile(std::filesystem::path file) {
    _clip.reset();
    _file = std::move(file);
    Reset();
}

RawImage* VideoPlayer::targetImage() const { return _target.Get(); }

void VideoPlayer::SetTargetImage(RawImage* image) {
    _target = image;
    // A frame already showing is handed over at once, since a paused player may not present
    // another for a long time.
    if (image != nullptr && _texture != nullptr) image->SetTexture(_texture);
}

// Clears playback state but keeps the target image and the looping, waiting and skipping options.
void VideoPlayer::Reset() {
    _decoder.reset();
    _error.clear();
    _prepared = _playing = _paused = _shownSinceSeek = false;
    _time = _length = _frameRate = 0.0;
    _width = _height = 0;
    _frameIndex = -1;
    _lastFrameTime = 0.0;
    _texture.reset();
}

void VideoPlayer::Prepare() {
    if (_decoder != nullptr) return;
    // A failed clip is tried again: the file may be there now.
    _error.clear();
    _shownSinceSeek = false;
    _decoder = std::make_unique<VideoDecodeThread>(_file);
    // A time set before preparing was only stored, so the new decoder is told about it here.
    if (_time > 0.0) _decoder->Seek(_time);
}

void VideoPlayer::Play() {
    if (_decoder == nullptr) Prepare();
    // Playing again from the end restarts the clip. The length is 0 until prepared, so the flag
    // has to be tested first.
    if (_prepared && _time >= _length) SetTime(0.0);
    _playing = true;
    _paused = false;
}

void VideoPlayer::Pause() {
    _playing = false;
    _paused = true;
}

void VideoPlayer::Stop() {
    _playing = false;
    _paused = false;
    SetTime(0.0);
}

void VideoPlayer::SetTime(double seconds) {
    // With a length of 10, 12 becomes 10. Before preparing the length is unknown, so 12 is kept
    // and only negative times are raised to 0.
    _time = std::clamp(seconds, 0.0, _prepared ? _length : std::max(seconds, 0.0));
    _shownSinceSeek = false;
    if (_decoder != nullptr) _decoder->Seek(_time);
}

void VideoPlayer::OnDestroy() { _decoder.reset(); }

void VideoPlayer::Fail(const std::string& error) {
    // Without a decoder Update returns early, so the error is raised once per attempt. The event
    // comes last, when handlers can already read the final state.
    _decoder.reset();
    _error = error.empty() ? "no picture in " + _file.string() : error;
    _playing = false;
    Log::Warning("{0}: video: {1}", name(), _error);
    errorReceived.Invoke(*this, _error);
}

void VideoPlayer::Present(const VideoFrame& frame) {
    _texture = frame.texture;
    _frameIndex = frame.index;
    _lastFrameTime = frame.time;
    if (RawImage* image = _target.Get()) image->SetTexture(_texture);
    if (_sendFrameReadyEvents) frameReady.Invoke(*this, frame.index);
}

void VideoPlayer::ReachEnd() {
    _time = _length;
    if (_looping) {
        // The rewind precedes the event, so a looping player's handlers see time 0.
        SetTime(0.0);
    } else {
        _playing = false;
    }
    loopPointReached.Invoke(*this);
}

void VideoPlayer::Update() {
    if (_decoder == nullptr) return;
    const VideoDecodeThread::Status status = _decoder->status();
    // Event handlers may destroy this player or drop its decoder, so both are checked after the
    // events before Update goes on.
    const Ref<VideoPlayer> self(this);
    if (!_prepared) {
        // A stream that ended with nothing queued counts as a failure too; an empty error text
        // gets a default message in Fail.
        if (status.failed || (status.endOfStream && status.queued == 0)) {
            Fail(status.error);
            return;
        }
        if (!status.opened || status.queued == 0) {
            if (_playing && !_waitForFirstFrame) _time += Time::unscaledDeltaTime();
            return;
        }
        _prepared = true;
        _length = status.length;
        _frameRate = status.frameRate;
        _width = status.width;
        _height = status.height;
        // The clock may have been set or have run past the end before the length was known.
        if (_time > _length) SetTime(_length);
        prepareCompleted.Invoke(*this);
        if (self == nullptr || _decoder == nullptr) return;
    }
    const double frameTime = _frameRate > 0.0 ? 1.0 / _frameRate : 0.04;

    if (!_shownSinceSeek) {
        // The first frame after preparing or seeking shows at once, playing or not.
        if (std::optional<VideoFrame> first = _decoder->PopFront()) {
            _shownSinceSeek = true;
            Present(*first);
        }
        return;
    }
    if (!_playing) return;

    double target = _time + Time::unscaledDeltaTime();
    std::optional<VideoFrame> due;
    std::optional<double> next = _decoder->FrontTime();
    if (_skipOnDrop) {
        // With frames at 0.04, 0.08 and 0.12 and a target of 0.10, two are popped and only 0.08 is
        // shown.
        while (next && *next <= target + TIME_EPSILON) {
            due = _decoder->PopFront();
            next = _decoder->FrontTime();
        }
    } else if (next) {
        // Never past a frame that has not been shown: at most one new frame per update.
        target = std::min(target, *next);
        if (*next <= target + TIME_EPSILON) due = _decoder->PopFront();
    } else if (!status.endOfStream) {
        // The queue is empty but more is coming, so the clock runs at most one frame ahead: after
        // a frame at 1.00 with 25 per second it waits at 1.04.
        target = std::min(target, _lastFrameTime + frameTime);
    }
    const bool drained = !_decoder->FrontTime() && _decoder->status().endOfStream;
    // Without a known length the last frame still gets its full duration.
    const double end = _length > 0.0 ? _length : _lastFrameTime + frameTime;
    _time = drained ? std::min(target, end) : target;
    if (due) {
        Present(*due);
        if (self == nullptr || _decoder == nullptr) return;
    }
    // Checked after presenting, so the last frame is shown before the end is reported.
    if (drained && _time >= end - TIME_EPSILON) ReachEnd();
}

}  // namespace Engine
