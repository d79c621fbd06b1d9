#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logs of rejected inputs would only slow the fuzzer down; failures show as crashes, not lines.
inline void QuietLog() {
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
}

// A folder of this process, emptied again when the process ends.
class Scratch {
public:
    Scratch() : _dir(std::filesystem::temp_directory_path() / ("quillet-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& dir() const { return _dir; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = _dir / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // Removes everything a run left, so each input starts from the same folder.
    void Clear() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(_dir, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path _dir;
};

}  // namespace Fuzz
