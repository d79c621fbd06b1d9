#pragma once

#include <memory>

#include "engine/assets/Fwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Draws a sprite over its rect, tinted by its colour; without a sprite it fills the rect with the colour.
class Image final : public Graphic, public ILayoutElement {
public:
    // Simple stretches the sprite; Sliced keeps the sprite's border (nine-slice) at its size and
    // stretches only the middle, for rounded buttons and panels; Filled shows a fraction of it.
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    // Simple and Filled: fit the sprite inside the rect with its own aspect ratio, centred on the pivot.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sliced: texture pixels per canvas unit of the border; 2 draws the corners at half size.
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) {
        _pixelsPerUnitMultiplier = multiplier > 0.0f ? multiplier : 1.0f;
    }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Filled: the shown fraction from the left (or bottom), clamped to 0..1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Sets the rect's size to the sprite's size.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Draw(UiDrawContext& context) override;

private:
    void DrawSliced(UiDrawContext& context, const Rect& rect, const Rect& uv) const;
    Rect AspectFitted(const Rect& rect) const;

    SpritePtr _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
