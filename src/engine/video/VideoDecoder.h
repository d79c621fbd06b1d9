#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/video/VideoFrame.h"

namespace Engine {

// Reads the first video stream of a file frame by frame into RGBA textures. Blocking; one thread at a
// time (the video player runs it on its own thread).
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with the reason in error(), when the file is missing or holds no decodable video.
    [[nodiscard]] bool Open(const std::filesystem::path& file);
    // The next frame in presentation order; none at the end of the clip or on a decoding error
    // (error() tells them apart).
    std::optional<VideoFrame> Next();
    // The next frame returned is the one showing at `seconds` (the clip's first or last at the ends).
    bool Seek(double seconds);

    const std::string& error() const { return _error; }
    int width() const;
    int height() const;
    double length() const;
    double frameRate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _error;
};

}  // namespace Engine
