#include "engine/render/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace Engine {

std::optional<RendererKind> ParseRendererKind(std::string_view name) {
    if (name == "software") return RendererKind::Software;
    if (name == "gl") return RendererKind::Gl;
    return std::nullopt;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Mesa's drivers; the classic swrast reports itself as "Software Rasterizer".
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

bool HasGpuDevice(const std::filesystem::path& devices) {
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidiactl", error)) return true;
    // A plain display framebuffer has a card node too; only a render node means a GPU that can draw.
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace Engine
