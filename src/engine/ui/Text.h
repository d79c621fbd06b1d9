#pragma once

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class RenderedText;

// A label in the Andika font: UTF-8 text, size in canvas units, nine alignments, wrapping and
// overflow, and (unless switched off) rich-text tags <color=#RRGGBB>, <color=#RRGGBBAA> and <b>.
// Text a player typed must go through RichText::Escape before it is shown in a rich-text label.
class Text final : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return _settings.text; }
    void SetText(std::string text) { _settings.text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    bool bold() const { return _settings.bold; }
    void SetBold(bool bold) { _settings.bold = bold; }
    TextAnchor alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment) { _settings.alignment = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return _settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _settings.horizontalOverflow = mode; }
    VerticalWrapMode verticalOverflow() const { return _settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _settings.verticalOverflow = mode; }
    float lineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { _settings.lineSpacing = spacing; }
    bool supportRichText() const { return _settings.richText; }
    void SetSupportRichText(bool rich) { _settings.richText = rich; }

    // Width of the text on one line, and height when wrapped into the current width (canvas units).
    float preferredWidth() const override { return _preferred.x; }
    float preferredHeight() const override { return _preferred.y; }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    void Draw(UiDrawContext& context) override;

    // The layout the last Draw used (none before the first drawn frame, or without pixels).
    const RenderedText* lastRendered() const { return _rendered.get(); }

private:
    TextLayoutSettings UnscaledSettings() const;

    TextLayoutSettings _settings;  // text and style; sizes are filled in per use
    int _fontSize = 32;
    Vec2 _preferred;
    TextLayoutSettings _measuredSettings[2];  // what the preferred width and height were measured for
    TextLayoutSettings _renderedSettings;
    std::shared_ptr<RenderedText> _rendered;
};

}  // namespace Engine
