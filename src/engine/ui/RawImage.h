#pragma once

#include <memory>

#include "engine/assets/Fwd.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Draws a whole texture, or the part of it given by uvRect, over its rect (photos, video frames);
// without a texture it fills the rect with its colour.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Normalised, origin at the texture's bottom-left corner; (0, 0, 1, 1) shows all of it.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void Draw(UiDrawContext& context) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
