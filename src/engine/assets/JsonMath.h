#pragma once

#include "engine/assets/JsonRecord.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

// The engine's value types as JSON objects keyed by their field names ({"x":1,"y":2}).
namespace Engine {

ENGINE_JSON_RECORD(Vec2, x, y)
ENGINE_JSON_RECORD(Vec3, x, y, z)
ENGINE_JSON_RECORD(Rect, x, y, width, height)
ENGINE_JSON_RECORD(Color, r, g, b, a)

}  // namespace Engine
