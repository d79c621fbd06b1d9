#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Has a screen size but no pixels: for fast unit tests of layout and logic.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(PixelSize size = {1920, 1080}) : _size(size) {}

    bool HasPixels() const override { return false; }
    PixelSize OutputSize() const override { return _size; }
    void BeginFrame(uint8_t, uint8_t, uint8_t) override { ++_frames; }
    void SetClip(const std::optional<PixelRect>&) override {}
    void DrawTriangles(const std::shared_ptr<const Texture>&, const RenderVertex*, int, const int*, int) override {}
    void EndFrame() override {}
    std::shared_ptr<Texture> ReadPixels(const std::optional<PixelRect>&) override { return nullptr; }
    void SetWindowSize(int width, int height) override { _size = {width, height}; }
    void SetFullscreen(bool fullscreen) override { _fullscreen = fullscreen; }
    bool IsFullscreen() const override { return _fullscreen; }
    size_t CachedTextureCount() const override { return 0; }

    // Counted so tests can see that frames were drawn without pixels.
    int FramesBegun() const { return _frames; }

private:
    PixelSize _size;
    bool _fullscreen = false;
    int _frames = 0;
};

}  // namespace Engine
