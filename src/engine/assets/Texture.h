#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fwd.h"

namespace Engine {

// A decoded picture in memory: RGBA, 8 bits per channel, straight alpha, rows top to bottom without
// padding. Its size is known without any renderer. Id() is unique for the process and never reused, so
// a renderer may key its GPU uploads on it. The pixels never change after construction.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG (or any format SDL_image reads) from a file or from memory; none plus a log line on failure.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string name);
    static std::shared_ptr<Texture> Decode(const void* data, std::size_t size, std::string name);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::uint64_t Id() const { return _id; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::string _name;
    std::uint64_t _id;
};

}  // namespace Engine
