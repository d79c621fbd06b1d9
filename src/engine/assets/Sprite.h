#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/Texture.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <memory>
#include <string>

namespace Engine {

// Nine-slice insets in texture pixels; all zero draws the sprite as one stretched quad.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    [[nodiscard]] bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A region of a texture to draw. `rect` is in texture pixels with its origin at the picture's bottom-left
// corner (y up, like canvas space; texture rows are stored top to bottom). `pivot` is normalised in rect.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    [[nodiscard]] Vec2 size() const { return rect.size(); }
};

}  // namespace Engine
