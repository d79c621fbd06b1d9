/*
 * Turns a graphic's local geometry into coloured screen-space triangles for the renderer.
 * BeginGraphic must run before each graphic's drawing, as it sets the matrix and multiplier that
 * the later calls use. DrawQuad builds four corners and passes them to DrawMesh, which does the
 * tinting and transforming for both.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace Engine {
UiDrawContext::UiDrawContext(Renderer& renderer, Affine2D worldToScreen)
    : _renderer(renderer), _worldToScreen(worldToScreen), _localToScreen(worldToScreen) {}

void UiDrawContext::BeginGraphic(const RectTransform& transform, Color multiplier) {
    _localToScreen = _worldToScreen * transform.localToWorldMatrix();
    _multiplier = multiplier;
}

bool UiDrawContext::HasPixels() const { return _renderer.HasPixels(); }

// The determinant is the factor by which areas grow, so its root is the mean scale: 2 by 2 gives
// 2, and so does 1 by 4. The absolute value keeps mirrored transforms valid.
float UiDrawContext::PixelsPerUnit() const { return std::sqrt(std::fabs(_localToScreen.Determinant())); }

void UiDrawContext::DrawQuad(const std::shared_ptr<const Texture>& texture, const Rect& localRect, const Rect& uv,
                             Color color) {
    const UiVertex corners[4] = {
        {{localRect.xMin(), localRect.yMin()}, {uv.xMin(), uv.yMin()}},
        {{localRect.xMin(), localRect.yMax()}, {uv.xMin(), uv.yMax()}},
        {{localRect.xMax(), localRect.yMax()}, {uv.xMax(), uv.yMax()}},
        {{localRect.xMax(), localRect.yMin()}, {uv.xMax(), uv.yMin()}},
    };
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    DrawMesh(texture, corners, 4, QUAD, 6, color);
}

void UiDrawContext::DrawMesh(const std::shared_ptr<const Texture>& texture, const UiVertex* vertices, int vertexCount,
                             const int* indices, int indexCount, Color color) {
    Color tint = color * _multiplier;
    if (tint.a <= 0.0f || vertexCount <= 0) return;
    // The buffer is a member so that its memory is reused from one mesh to the next.
    std::vector<RenderVertex>& out = _scratch;
    out.resize(size_t(vertexCount));
    uint8_t r = ChannelToByte(tint.r), g = ChannelToByte(tint.g), b = ChannelToByte(tint.b), a = ChannelToByte(tint.a);
    for (int i = 0; i < vertexCount; ++i) {
        Vec2 p = _localToScreen.MultiplyPoint(vertices[i].position);
        // Texture rows run top to bottom, canvas texture coordinates bottom to top.
        out[size_t(i)] = RenderVertex{p.x, p.y, r, g, b, a, vertices[i].uv.x, 1.0f - vertices[i].uv.y};
    }
    _renderer.DrawTriangles(texture, out.data(), vertexCount, indices, indexCount);
}

}  // namespace Engine
