#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/RendererChoice.h"

namespace Engine {

struct SdlRendererOptions {
    int width = 1280;
    int height = 720;
    // Headless draws with the software rasteriser into memory: pixels without any display.
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;
    RendererKind renderer = RendererKind::Automatic;
    // Off draws every quad the plain way (scaled while drawing, always blended, cleared first, RGBA pixels): the
    // reference the fast paths must match pixel for pixel.
    bool fastPaths = true;
    std::string title = "Quillet";
};

// The SDL implementation: a window with an accelerated (or software) renderer, or headless pixels.
class SdlRenderer final : public Renderer {
public:
    // None, with the reason in the log, when SDL cannot give us a renderer.
    static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options);
    ~SdlRenderer() override;

    bool HasPixels() const override { return true; }
    PixelSize OutputSize() const override;
    void BeginFrame(uint8_t r, uint8_t g, uint8_t b) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void DrawTriangles(const std::shared_ptr<const Texture>& texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void EndFrame() override;
    std::shared_ptr<Texture> ReadPixels(const std::optional<PixelRect>& area = std::nullopt) override;
    void SetWindowSize(int width, int height) override;
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    size_t CachedTextureCount() const override;
    bool TakeFrameLost() override;
    // Scaled copies kept for the software rasteriser, and the bytes they may take.
    size_t ScaledCopyBytes() const;
    size_t ScaledCopyCount() const;
    void SetScaledCopyBudget(size_t bytes);

    bool IsHeadless() const;

private:
    SdlRenderer();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
