/*
 * Measures and draws a label, both through the shared TextCache. The two layout methods store a
 * preferred width and height in canvas units, taken at the plain font size. Draw asks the cache
 * for the same text at its on-screen pixel size and divides the results by the pixels per unit to
 * get back to local space.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/assets/Texture.h"
#include "engine/render/TextCache.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

// Red sits in the top byte and alpha in the lowest: 0xFF800040 gives 255, 128, 0, 64.
Color FromRgba(uint32_t rgba) {
    return Color::FromBytes(int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF), int(rgba & 0xFF));
}

}  // namespace

TextLayoutSettings Text::UnscaledSettings() const {
    TextLayoutSettings s = _settings;
    s.pixelSize = _fontSize;
    Rect rect = transform().rect();
    s.width = rect.width;
    s.height = rect.height;
    return s;
}

void Text::CalculateLayoutInputHorizontal() {
    TextLayoutSettings s = UnscaledSettings();
    // Wrapping, alignment and size get fixed values, so resizing or realigning the label does not
    // force a new measurement.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.alignment = TextAnchor::UpperLeft;
    s.width = 0.0f;
    s.height = 0.0f;
    // The pass runs every frame; an unchanged label costs one comparison.
    if (s == _measuredSettings[0]) return;
    _preferred.x = TextCache::Instance().Get(s)->Layout().contentWidth;
    _measuredSettings[0] = std::move(s);
}

void Text::CalculateLayoutInputVertical() {
    // The real width stays in, because it decides where lines wrap; the rect's width must be
    // settled before this runs.
    TextLayoutSettings s = UnscaledSettings();
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.alignment = TextAnchor::UpperLeft;
    s.height = 0.0f;
    if (s == _measuredSettings[1]) return;
    _preferred.y = TextCache::Instance().Get(s)->Layout().contentHeight;
    _measuredSettings[1] = std::move(s);
}

void Text::Draw(UiDrawContext& context) {
    if (!context.HasPixels() || _settings.text.empty() || color().a * context.multiplier().a <= 0.0f) return;
    float ppu = context.PixelsPerUnit();
    if (ppu <= 0.0f) return;
    // Glyphs are made at the size they appear on screen, so scaled canvases stay sharp.
    TextLayoutSettings s = UnscaledSettings();
    // Size 32 at 1.5 pixels per unit becomes 48; tiny scales still get one pixel.
    s.pixelSize = std::max(1, int(std::lround(float(_fontSize) * ppu)));
    s.width = s.width * ppu;
    s.height = s.height * ppu;
    if (!_rendered || !(s == _renderedSettings)) {
        _rendered = TextCache::Instance().Get(s);
        _renderedSettings = std::move(s);
    }
    const auto& pieces = _rendered->Layout().pieces;
    const auto& bitmaps = _rendered->Bitmaps();
    Rect rect = transform().rect();
    Color base = color();
    // Pieces and bitmaps share their index; a piece without a bitmap draws nothing.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::shared_ptr<Texture>& bitmap = bitmaps[i];
        if (!bitmap) continue;
        const TextPiece& piece = pieces[i];
        float w = float(bitmap->Width()) / ppu;
        float h = float(bitmap->Height()) / ppu;
        float x = rect.xMin() + piece.x / ppu;
        // Piece offsets count pixels down from the rect's top. With yMax 50, piece.y 30 and ppu 2,
        // top is 35.
        float top = rect.yMax() - piece.y / ppu;
        Color tint = base;
        if (piece.rgba) {
            tint = FromRgba(*piece.rgba);
            // A tag's colour replaces the label's, but the label's alpha still applies, so fading
            // the label fades tagged words too.
            tint.a *= base.a;
        }
        context.DrawQuad(bitmap, Rect(x, top - h, w, h), Rect(0, 0, 1, 1), tint);
    }
}

}  // namespace Engine
