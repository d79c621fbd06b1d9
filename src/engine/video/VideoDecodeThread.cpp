/*
 * Decodes a clip on a worker thread into a bounded queue that the owner empties. Run opens the
 * file, publishes its properties in the status, then loops: wait for room or a seek, decode one
 * frame, queue it. The mutex guards the state both sides share, while the decoder is local to Run
 * and is used without the lock, so the owner does not wait for decoding.
 */
#include "engine/video/VideoDecodeThread.h"

#include "engine/video/VideoDecoder.h"

#include <utility>

namespace Engine {

// The thread member is declared last, so everything Run touches exists before it starts. A
// capacity of 0 becomes 1, as the worker would otherwise never find room.
VideoDecodeThread::VideoDecodeThread(std::filesystem::path file, std::size_t capacity)
    : _capacity(capacity > 0 ? capacity : 1), _thread([this, f = std::move(file)]() mutable { Run(std::move(f)); }) {}

VideoDecodeThread::~VideoDecodeThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

VideoDecodeThread::Status VideoDecodeThread::status() const {
    std::lock_guard lock(_mutex);
    Status copy = _status;
    copy.queued = _frames.size();
    return copy;
}

std::optional<double> VideoDecodeThread::FrontTime() const {
    std::lock_guard lock(_mutex);
    if (_frames.empty()) return std::nullopt;
    return _frames.front().time;
}

std::optional<VideoFrame> VideoDecodeThread::PopFront() {
    std::optional<VideoFrame> frame;
    {
        std::lock_guard lock(_mutex);
        if (_frames.empty()) return std::nullopt;
        frame = std::move(_frames.front());
        _frames.pop_front();
    }
    _wake.notify_all();
    return frame;
}

void VideoDecodeThread::Seek(double seconds) {
    {
        std::lock_guard lock(_mutex);
        // A seek not yet picked up is overwritten, so only the latest is carried out.
        _seek = seconds;
        ++_generation;
        _frames.clear();
        _status.endOfStream = false;
    }
    _wake.notify_all();
}

void VideoDecodeThread::Run(std::filesystem::path file) {
    VideoDecoder decoder;
    const bool opened = !file.empty() && decoder.Open(file);
    {
        std::lock_guard lock(_mutex);
        if (!opened) {
            _status.failed = true;
            _status.error = file.empty() ? "no clip given" : decoder.error();
            return;
        }
        _status.opened = true;
        _status.length = decoder.length();
        _status.frameRate = decoder.frameRate();
        _status.width = decoder.width();
        _status.height = decoder.height();
    }
    for (;;) {
        std::uint64_t generation;
        std::optional<double> seek;
        {
            std::unique_lock lock(_mutex);
            // After the end of the stream the worker sleeps until a seek or the stop flag arrives.
            _wake.wait(lock,
                       [this] { return _stopping || _seek || (_frames.size() < _capacity && !_status.endOfStream); });
            if (_stopping) return;
            seek = std::exchange(_seek, std::nullopt);
            generation = _generation;
        }
        if (seek) {
            decoder.Seek(*seek);
            continue;
        }
        std::optional<VideoFrame> frame = decoder.Next();
        std::lock_guard lock(_mutex);
        // A seek came in while this frame was being decoded, so the frame belongs to the old
        // position and is dropped.
        if (generation != _generation) continue;
        if (frame) {
            _frames.push_back(std::move(*frame));
        } else {
            _status.endOfStream = true;
            _status.error = decoder.error();
        }
    }
}

}  // namespace Engine
