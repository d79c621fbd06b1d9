#pragma once

#include <string>

namespace Engine {

class Texture;

namespace PngFile {

// Writes the texture's RGBA pixels; false, with a log line, when the file cannot be written.
[[nodiscard]] bool Save(const Texture& texture, const std::string& path);

}  // namespace PngFile
}  // namespace Engine
