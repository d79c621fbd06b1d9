#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

// Passes a frame on to the screen only when it differs from the last one shown. Every draw of a frame is
// recorded; at its end the recording is compared with the previous frame's, and only a changed frame (or one the
// screen lost, or the first after a resize) is drawn and presented. Comparing what is drawn catches every kind of
// change, a tween, a routine, a typed letter, a video frame, without each of them having to report it.
class FrameChangeFilter final : public Renderer {
public:
    explicit FrameChangeFilter(Renderer& screen) : _screen(screen) {}

    // Whether the frame that ended last was drawn and presented.
    bool LastFramePresented() const { return _lastPresented; }
    uint64_t FramesPresented() const { return _presented; }
    // The next frame is presented even if nothing changed.
    void Invalidate() { _invalid = true; }

    bool HasPixels() const override { return _screen.HasPixels(); }
    PixelSize OutputSize() const override { return _screen.OutputSize(); }
    void BeginFrame(uint8_t r, uint8_t g, uint8_t b) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void DrawTriangles(const std::shared_ptr<const Texture>& texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void EndFrame() override;
    std::shared_ptr<Texture> ReadPixels(const std::optional<PixelRect>& area = std::nullopt) override;
    void SetWindowSize(int width, int height) override;
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override { return _screen.IsFullscreen(); }
    size_t CachedTextureCount() const override { return _screen.CachedTextureCount(); }
    bool TakeFrameLost() override { return _screen.TakeFrameLost(); }

private:
    // A clip change, or a draw of vertices (and indices) from the recording's pools.
    struct Command {
        bool isDraw = false;
        std::optional<PixelRect> clip;
        std::shared_ptr<const Texture> texture;  // held, so its address cannot be reused by a new texture
        size_t firstVertex = 0;
        int vertexCount = 0;
        size_t firstIndex = 0;
        int indexCount = 0;
        bool indexed = false;

        bool operator==(const Command& other) const;
    };
    struct Recording {
        uint8_t clear[3] = {0, 0, 0};
        PixelSize size;
        std::vector<Command> commands;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;

        bool SameAs(const Recording& other) const;
        void Clear();
    };

    void Replay(const Recording& recording);

    Renderer& _screen;
    Recording _current;
    Recording _shown;
    bool _hasShown = false;
    bool _invalid = false;
    bool _lastPresented = false;
    uint64_t _presented = 0;
};

}  // namespace Engine
