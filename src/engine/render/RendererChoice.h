#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// Which rasteriser draws a window: GL where a GPU is, SDL's software renderer on the window's framebuffer
// where GL itself would be drawn by the processor (its blitters are much cheaper than an emulated GPU).
enum class RendererKind { Automatic, Software, Gl };

// "software" or "gl", as the command line names them.
std::optional<RendererKind> ParseRendererKind(std::string_view name);

// Whether a GL renderer string (GL_RENDERER) names a driver that rasterises on the processor.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// Whether `devices` holds a node a GPU driver offers (a DRM render node, or the proprietary NVIDIA one). Without
// one GL can only run on the processor, so the costly GL context that would tell is not made.
bool HasGpuDevice(const std::filesystem::path& devices = "/dev");

}  // namespace Engine
