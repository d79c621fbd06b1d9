/*
 * Turns a sprite into textured quads sized to the object's rect. Draw handles the cases in order:
 * a missing sprite or texture gives a plain quad, a sliced sprite with a border goes to
 * DrawSliced, and the rest is aspect-fitted, then cropped if filled. Rects in local units and
 * texture coordinates are worked out side by side, so a change to one usually needs the same
 * change to the other.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

// The sprite's rect as normalised texture coordinates (origin bottom-left).
Rect SpriteUv(const Sprite& sprite) {
    // Needs a sprite with a texture, which Draw checks first. A sprite 64 pixels wide at x 128 in
    // a 256-pixel texture gives x 0.5 and width 0.25.
    float w = float(sprite.texture->Width());
    float h = float(sprite.texture->Height());
    return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
}

}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!_sprite) return;
    transform().SetSizeWithCurrentAnchors(RectAxis::Horizontal, _sprite->rect.width);
    transform().SetSizeWithCurrentAnchors(RectAxis::Vertical, _sprite->rect.height);
}

float Image::preferredWidth() const { return _sprite ? _sprite->rect.width : 0.0f; }

float Image::preferredHeight() const { return _sprite ? _sprite->rect.height : 0.0f; }

Rect Image::AspectFitted(const Rect& rect) const {
    if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0) return rect;
    float spriteAspect = _sprite->rect.width / _sprite->rect.height;
    if (rect.height <= 0.0f) return rect;
    Vec2 pivot = transform().pivot();
    Rect fitted = rect;
    // The rect is wider than the sprite, so height limits the fit. A square sprite in a 200 by 100
    // rect becomes 100 wide, and a pivot of 0.5 moves it right by half of the 100 left over.
    if (rect.width / rect.height > spriteAspect) {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void Image::Draw(UiDrawContext& context) {
    Rect rect = transform().rect();
    bool textured = _sprite && _sprite->texture;
    if (!textured) {
        context.DrawQuad(nullptr, rect, Rect(0, 0, 1, 1), color());
        return;
    }
    Rect uv = SpriteUv(*_sprite);
    // A sliced sprite with no border falls through and is drawn as one stretched quad, which also
    // respects preserveAspect.
    if (_type == Type::Sliced && !_sprite->border.IsZero()) {
        DrawSliced(context, rect, uv);
        return;
    }
    rect = AspectFitted(rect);
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f) return;
        if (_fillMethod == FillMethod::Horizontal) {
            // Rect and texture coordinates shrink by the same factor, so the sprite is cropped,
            // not squeezed: 0.25 of a 200-unit rect shows the sprite's left quarter over 50 units.
            rect.width *= _fillAmount;
            uv.width *= _fillAmount;
        } else {
            rect.height *= _fillAmount;
            uv.height *= _fillAmount;
        }
    }
    context.DrawQuad(_sprite->texture, rect, uv, color());
}

void Image::DrawSliced(UiDrawContext& context, const Rect& rect, const Rect& uv) const {
    const Sprite& sprite = *_sprite;
    const SpriteBorder& border = sprite.border;
    // Border widths in local units; shrunk together when the rect is smaller than both borders.
    float left = border.left / _pixelsPerUnitMultiplier;
    float right = border.right / _pixelsPerUnitMultiplier;
    float bottom = border.bottom / _pixelsPerUnitMultiplier;
    float top = border.top / _pixelsPerUnitMultiplier;
    // With borders of 30 and 10 in a rect 20 wide, f is 0.5 and they become 15 and 5, leaving no
    // middle column.
    if (left + right > rect.width && left + right > 0.0f) {
        float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float f = rect.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    float tw = float(sprite.texture->Width());
    float th = float(sprite.texture->Height());
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole artwork.
    const float us[4] = {uv.xMin(), uv.xMin() + border.left / tw, uv.xMax() - border.right / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.bottom / th, uv.yMax() - border.top / th, uv.yMax()};
    // Nine quads rather than one mesh: unrotated quads take the renderer's texel-exact copy.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect part = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            // Drops cells with no area, such as the column of a zero border or a middle squeezed
            // out by the shrinking above.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            context.DrawQuad(sprite.texture, part, Rect::MinMax(us[col], vs[row], us[col + 1], vs[row + 1]), color());
        }
    }
}

}  // namespace Engine
