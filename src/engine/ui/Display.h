#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/SystemHandle.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

class Application;
class Renderer;
class Texture;

// Puts the loaded scenes on the screen: in the application's render phase it sizes the root rect from
// the screen through the canvas scaler, runs the layout pass and draws every graphic. One at a time;
// Current() is the one alive (nullptr when there is none, e.g. in pure logic tests).
class Display {
public:
    Display(Application& application, Renderer& renderer);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();
    // Dots per inch of the first display; 0 when the platform does not know (no video, dummy driver).
    static float ScreenDotsPerInch();

    Renderer& renderer() const { return _renderer; }
    CanvasScaler& scaler() { return _scaler; }
    Color clearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }

    // Screen pixels per canvas unit, from the renderer's current output size.
    float ScaleFactor() const;
    // Screen pixels (origin top-left) to world space (canvas units, y up) and back.
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Vec2 CanvasToScreen(Vec2 worldPoint) const;
    // The screen pixels covered by a world-space rectangle, clamped to the screen.
    PixelRect CanvasRectToScreen(const Rect& worldRect) const;

    // Sets the root rect from the screen size (done at the start of every render; resizes take effect).
    void ApplyScreenSize();
    // Root rect, layout pass and drawing; what the render phase runs.
    void Render();

    // The last drawn frame as PNG: the whole screen or a world-space rectangle of it.
    [[nodiscard]] bool SaveScreenshot(const std::string& pngPath, const std::optional<Rect>& worldRect = std::nullopt);
    // The pixels of a world-space rectangle of the last frame, as a texture (none without pixels).
    std::shared_ptr<Texture> ReadPixels(const Rect& worldRect);

private:
    Application& _application;
    SystemHandle _render;
    Renderer& _renderer;
    CanvasScaler _scaler;
    Color _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
