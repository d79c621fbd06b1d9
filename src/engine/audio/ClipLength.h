#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Length in seconds of a WAV, OGG or MP3 file, or nothing when it cannot be decoded.
// Exact containers answer from their headers; MP3 lengths guessed from the bit rate are decoded in full.
std::optional<double> ReadClipLength(const std::string& path);

// The sound of a WAV, OGG or MP3 file as interleaved stereo samples (-1 .. 1) at `sampleRate`, mono
// spread to both sides; nothing when it cannot be decoded.
std::optional<std::vector<float>> ReadClipSamples(const std::string& path, int sampleRate);

}
