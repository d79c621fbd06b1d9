#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Everything that decides where the glyphs go; sizes in pixels.
struct TextLayoutSettings {
    std::string text;
    bool richText = true;
    bool bold = false;  // the whole text; <b> makes parts of it bold
    int pixelSize = 32;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const TextLayoutSettings&) const = default;
};

// One run of equal style on one line, placed relative to the box's top-left corner, y downwards.
struct TextPiece {
    std::string text;
    bool bold = false;
    std::optional<uint32_t> rgba;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    int lineCount = 0;
    float contentWidth = 0.0f;   // widest line
    float contentHeight = 0.0f;  // all lines, truncated ones excluded
};

TextLayoutResult LayoutText(const TextLayoutSettings& settings);

}  // namespace Engine
