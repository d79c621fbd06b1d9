/*
 * Overlaps two rectangles by taking the inner edges; disjoint ones get size 0, as x 0..10 against
 * 20..30 gives 10 - 20, clamped.
 */
#include "engine/render/RenderTypes.h"

#include <algorithm>

namespace Engine {

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    int left = std::max(x, other.x);
    int top = std::max(y, other.y);
    int right = std::min(x + width, other.x + other.width);
    int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace Engine
