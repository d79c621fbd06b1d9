#pragma once

#include <optional>
#include <string>

namespace Engine {

// Length in seconds of a WAV, OGG or MP3 file, or nothing when it cannot be decoded.
// Exact containers answer from their headers; MP3 lengths guessed from the bit rate are decoded in full.
std::optional<double> ReadClipLength(const std::string& path);

}
