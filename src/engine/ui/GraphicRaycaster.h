#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace Engine {

class Graphic;

// Finds what a pointer at a canvas point touches, in the order the display draws (topmost first).
class GraphicRaycaster {
public:
    // Raycast-target graphics under the point, topmost first: active and enabled, inside every mask
    // above them, and not inside a canvas group that lets raycasts through.
    static std::vector<Graphic*> RaycastAll(Vec2 worldPoint);
    // The topmost of those, or nullptr.
    static Graphic* Raycast(Vec2 worldPoint);
};

}  // namespace Engine
