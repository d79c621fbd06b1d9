#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;

struct VideoEncoderSettings {
    int width = 960;
    int height = 540;
    int framesPerSecond = 25;
    // H.264 constant rate factor: higher is smaller and blurrier.
    int quality = 30;
    // Stereo sound at this rate goes into the file with SetSound; 0 writes no sound track.
    int soundSampleRate = 0;
};

// Writes an MP4 file (H.264, AAC sound) from RGBA frames. Single-threaded and with fixed settings, so the
// same frames always give the same file.
class VideoEncoder {
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // False, with the reason in error(), when the file or the codecs cannot be opened.
    [[nodiscard]] bool Open(const std::filesystem::path& file, const VideoEncoderSettings& settings);
    // The next frame; a frame of another size is scaled to the file's.
    [[nodiscard]] bool AddFrame(const Texture& frame);
    // The whole sound track, interleaved stereo samples in -1 .. 1; written by Finish.
    void SetSound(std::vector<float> stereo) { _sound = std::move(stereo); }
    // Flushes the codecs and closes the file. An unfinished file is removed when the encoder goes.
    [[nodiscard]] bool Finish();

    std::int64_t frameCount() const { return _frames; }
    const std::string& error() const { return _error; }

private:
    struct Impl;
    bool Fail(std::string message);
    bool WriteSound();

    std::unique_ptr<Impl> _impl;
    std::filesystem::path _file;
    std::vector<float> _sound;
    std::int64_t _frames = 0;
    std::string _error;
    bool _finished = false;
};

}  // namespace Engine
