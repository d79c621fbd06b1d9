#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/VideoFrame.h"

namespace Engine {

// Opens a clip and decodes it ahead into a short queue of frames on a thread of its own. The owner (the
// video player, on the main thread) takes frames from the front and asks for seeks; destroying it stops
// and joins the thread.
class VideoDecodeThread {
public:
    struct Status {
        bool opened = false;
        bool failed = false;
        // Every frame up to the end of the clip has been queued.
        bool endOfStream = false;
        std::size_t queued = 0;
        std::string error;
        double length = 0.0;
        double frameRate = 0.0;
        int width = 0;
        int height = 0;
    };

    explicit VideoDecodeThread(std::filesystem::path file, std::size_t capacity = 4);
    ~VideoDecodeThread();
    VideoDecodeThread(const VideoDecodeThread&) = delete;
    VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

    Status status() const;
    std::optional<double> FrontTime() const;
    std::optional<VideoFrame> PopFront();
    // Drops the queue; the next frame queued is the one at `seconds`.
    void Seek(double seconds);

private:
    void Run(std::filesystem::path file);

    const std::size_t _capacity;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    Status _status;
    std::deque<VideoFrame> _frames;
    std::optional<double> _seek;
    // Counts seeks, so a frame decoded before one is not queued after it.
    std::uint64_t _generation = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
