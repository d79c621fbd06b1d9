/*
 * Checks that the markup parser turns text into spans with a bold flag and an optional colour, and
 * that Escape makes typed markup show as plain text. The parsing tests run tables of markup
 * through Parse and compare the result with SameSpans.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using Engine::TextSpan;
namespace RichText = Engine::RichText;

namespace {

struct ParseCase {
    const char* markup;
    std::vector<TextSpan> expected;
};

// The sizes are compared first, so one index is valid for both lists in the loop. An unset colour
// does not equal a set one, whatever its value.
bool SameSpans(const std::vector<TextSpan>& a, const std::vector<TextSpan>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || a[i].bold != b[i].bold || a[i].rgba != b[i].rgba) return false;
    }
    return true;
}

}  // namespace

TEST(RichTextTest, ParsesColourAndBoldTags) {
    // Colours are packed as RRGGBBAA: six digits get an alpha of FF, so #FF0000 becomes
    // 0xFF0000FF, while #00FF0080 keeps its 80.
    const ParseCase cases[] = {
        {"Hallo", {{"Hallo", false, std::nullopt}}},
        {"<color=#FF0000>rot</color> und grün", {{"rot", false, 0xFF0000FFu}, {" und grün", false, std::nullopt}}},
        {"<color=#00FF0080>halb</color>", {{"halb", false, 0x00FF0080u}}},
        {"<b>Fuß</b>ball", {{"Fuß", true, std::nullopt}, {"ball", false, std::nullopt}}},
        {"<color=#0000ff>a<b>b</b></color>c",
         {{"a", false, 0x0000FFFFu}, {"b", true, 0x0000FFFFu}, {"c", false, std::nullopt}}},
        // Nested colours fall back to the outer one when the inner closes.
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         {{"a", false, 0xFF0000FFu}, {"b", false, 0x00FF00FFu}, {"c", false, 0xFF0000FFu}}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_TRUE(SameSpans(RichText::Parse(c.markup), c.expected)) << c.markup;
    }
}

TEST(RichTextTest, UnknownOrBrokenTagsStayLiteral) {
    // Unknown and malformed tags stay in the text, but a closing bold tag with nothing open is
    // dropped, leaving just "zu".
    const ParseCase cases[] = {
        {"<i>x</i>", {{"<i>x</i>", false, std::nullopt}}},
        {"<color=#12345>x", {{"<color=#12345>x", false, std::nullopt}}},
        {"a < b", {{"a < b", false, std::nullopt}}},
        {"</b>zu", {{"zu", false, std::nullopt}}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_TRUE(SameSpans(RichText::Parse(c.markup), c.expected)) << c.markup;
    }
}

TEST(RichTextTest, EscapedTypedTextShowsLiterally) {
    const char* typed[] = {"<b>Jörg</b>", "<color=#FF0000>Ätze", "&lt; & Co", "Müller"};
    for (const char* name : typed) {
        std::vector<TextSpan> spans = RichText::Parse(RichText::Escape(name));
        // A single span means that no part of the typed text was taken for a tag.
        ASSERT_EQ(spans.size(), 1u) << name;
        EXPECT_EQ(spans[0].text, name);
        EXPECT_FALSE(spans[0].bold);
        EXPECT_FALSE(spans[0].rgba.has_value());
    }
}
