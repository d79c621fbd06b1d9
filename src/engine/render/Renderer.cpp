/*
 * Builds screenshots from ReadPixels and the PNG writer; a renderer that returns no pixels gives
 * false.
 */
#include "engine/render/Renderer.h"

#include "engine/render/PngFile.h"

namespace Engine {

bool Renderer::SaveScreenshot(const std::string& pngPath, const std::optional<PixelRect>& area) {
    std::shared_ptr<Texture> pixels = ReadPixels(area);
    return pixels && PngFile::Save(*pixels, pngPath);
}

}  // namespace Engine
