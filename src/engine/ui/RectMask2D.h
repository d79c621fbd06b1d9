#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips everything below its object to its rect: drawing (to the rect's screen bounds) and raycasts.
class RectMask2D : public Component {};

}  // namespace Engine
