#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A sound file of the packed assets (.ogg, .wav or .mp3); the audio module decodes and times it.
struct AudioClip {
    std::string name;       // file name without extension
    std::string assetPath;  // the path it was loaded by
    std::filesystem::path file;
};

// A video file of the packed assets (.mp4 or .webm); the video player decodes it.
struct VideoClip {
    std::string name;
    std::string assetPath;
    std::filesystem::path file;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace Engine
