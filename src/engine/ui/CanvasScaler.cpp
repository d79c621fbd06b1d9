/*
 * Converts between screen pixels and canvas units with one uniform factor; both point conversions
 * also flip y, and for one screen size each undoes the other.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace Engine {

float CanvasScaler::ScaleFactor(PixelSize screen) const {
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // A 1280x1080 screen against 1920x1080 gives min(0.667, 1) = 0.667, so the canvas is 1920 wide
    // and 1620 high.
    return std::min(float(screen.width) / referenceResolution.x, float(screen.height) / referenceResolution.y);
}

Vec2 CanvasScaler::CanvasSize(PixelSize screen) const {
    // The scale falls back to 1 here, which would leave a canvas without area.
    if (screen.width <= 0 || screen.height <= 0) return referenceResolution;
    float scale = ScaleFactor(screen);
    return {float(screen.width) / scale, float(screen.height) / scale};
}

Vec2 CanvasScaler::ScreenToCanvas(Vec2 screenPoint, PixelSize screen) const {
    float scale = ScaleFactor(screen);
    return {screenPoint.x / scale, (float(screen.height) - screenPoint.y) / scale};
}

Vec2 CanvasScaler::CanvasToScreen(Vec2 canvasPoint, PixelSize screen) const {
    float scale = ScaleFactor(screen);
    return {canvasPoint.x * scale, float(screen.height) - canvasPoint.y * scale};
}

}  // namespace Engine
