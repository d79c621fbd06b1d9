#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderTypes.h"

namespace Engine {

class Texture;

// Draws textured, tinted triangles into the screen and reads the result back. Main thread only.
class Renderer {
public:
    virtual ~Renderer() = default;

    // False for the null renderer: nothing is drawn and nothing can be read back.
    virtual bool HasPixels() const = 0;
    virtual PixelSize OutputSize() const = 0;

    virtual void BeginFrame(uint8_t r, uint8_t g, uint8_t b) = 0;
    // Later draws are limited to the rectangle; none lifts the limit.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    // A null texture fills the triangles with their vertex colours. Uploads are cached per texture.
    virtual void DrawTriangles(const std::shared_ptr<const Texture>& texture, const RenderVertex* vertices,
                               int vertexCount, const int* indices, int indexCount) = 0;
    virtual void EndFrame() = 0;

    // The drawn screen, or a rectangle of it, as an RGBA texture; none without pixels.
    virtual std::shared_ptr<Texture> ReadPixels(const std::optional<PixelRect>& area = std::nullopt) = 0;
    [[nodiscard]] bool SaveScreenshot(const std::string& pngPath, const std::optional<PixelRect>& area = std::nullopt);

    virtual void SetWindowSize(int width, int height) = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;

    // Uploads the renderer holds; those of dead textures are released at the end of each frame.
    virtual size_t CachedTextureCount() const = 0;

    // True once after the screen lost what it showed (a window uncovered or restored), so that even an unchanged
    // frame has to be presented again.
    virtual bool TakeFrameLost() { return false; }
};

}  // namespace Engine
