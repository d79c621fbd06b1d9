#pragma once

#include <memory>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class RectTransform;
class Renderer;
class Texture;

// A textured corner of a graphic's mesh: position in the graphic's local space, texture coordinate
// normalised with (0, 0) at the picture's bottom-left corner.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// What a graphic draws with: its transform to the screen and the alpha of the canvas groups above it.
class UiDrawContext {
public:
    UiDrawContext(Renderer& renderer, Affine2D worldToScreen);

    // Set by the display before each graphic's Draw: its transform and the tint every vertex colour is
    // multiplied with (state tint, alpha times the canvas groups' alpha).
    void BeginGraphic(const RectTransform& transform, Color multiplier);

    bool HasPixels() const;
    Color multiplier() const { return _multiplier; }
    // Screen pixels per unit of the graphic's local space (canvas scale times the transforms' scales).
    float PixelsPerUnit() const;

    // A quad over `localRect` showing `uv` of the texture (none: a plain fill), tinted by the colour
    // times the multiplier.
    void DrawQuad(const std::shared_ptr<const Texture>& texture, const Rect& localRect, const Rect& uv, Color color);
    // Triangles over local vertices, same tinting.
    void DrawMesh(const std::shared_ptr<const Texture>& texture, const UiVertex* vertices, int vertexCount,
                  const int* indices, int indexCount, Color color);

private:
    Renderer& _renderer;
    Affine2D _worldToScreen;
    Affine2D _localToScreen;
    Color _multiplier = Color::WHITE;
    std::vector<RenderVertex> _scratch;
};

}  // namespace Engine
