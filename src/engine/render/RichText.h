#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of text with one style, as produced by the rich-text markup.
struct TextSpan {
    std::string text;
    bool bold = false;
    std::optional<uint32_t> rgba;  // 0xRRGGBBAA from a colour tag; none = the label's own colour
};

// Markup: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b>, </b>; the entities &lt; and &amp;.
// Anything else that looks like a tag is kept as literal text.
namespace RichText {

std::vector<TextSpan> Parse(std::string_view markup);

// One span holding the text unchanged (rich text off).
std::vector<TextSpan> Plain(std::string_view text);

// Makes arbitrary text (a typed name) show literally when placed into markup.
std::string Escape(std::string_view text);

}  // namespace RichText
}  // namespace Engine
