#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

// Maps screen pixels to canvas units with one uniform scale: the smaller of the two ratios of the screen
// to the reference resolution, so the whole reference area stays visible on any aspect ratio and the
// canvas grows along the other axis.
struct CanvasScaler {
    Vec2 referenceResolution{1920.0f, 1080.0f};

    // Screen pixels per canvas unit.
    float ScaleFactor(PixelSize screen) const;
    // The root rect's size in canvas units.
    Vec2 CanvasSize(PixelSize screen) const;
    // Screen pixels (origin top-left, y down) to canvas units (origin bottom-left, y up), and back.
    Vec2 ScreenToCanvas(Vec2 screenPoint, PixelSize screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint, PixelSize screen) const;
};

}  // namespace Engine
