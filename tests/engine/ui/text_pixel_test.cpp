/*
 * Renders short labels and examines the pixels of the finished frame, so it tests glyphs, colours
 * and placement as they appear. A test creates its labels, calls Frame() and then measures ink
 * through a colour predicate; a changed label needs another Frame() before it can be measured. The
 * canvas has y growing upwards, so yMin is the bottom of the ink.
 */
#include "UiTestSupport.h"

#include "engine/ui/Text.h"

using namespace Engine;
using namespace EngineTest;

namespace {

struct InkBox {
    int count = 0;
    // The limits start inverted, so the first matching pixel sets all four. With a count of 0 they
    // mean nothing, so check the count first.
    int xMin = 1 << 20, xMax = -1, yMin = 1 << 20, yMax = -1;
};

}  // namespace

class TextPixelTest : public PixelTest {
protected:
    Text* Label(const std::string& text, float x, float y, float w, float h, int size = 20) {
        Text* label = MakeRect("label", root, x, y, w, h)->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        return label;
    }

    // Pixels of the frame where `ink` holds, within the canvas rect.
    template <class Pred>
    InkBox Ink(int x0, int y0, int x1, int y1, Pred ink) const {
        // The upper bounds are excluded: x from 20 to 140 covers 120 columns.
        InkBox box;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!ink(At(x, y))) continue;
                ++box.count;
                box.xMin = std::min(box.xMin, x);
                box.xMax = std::max(box.xMax, x);
                box.yMin = std::min(box.yMin, y);
                box.yMax = std::max(box.yMax, y);
            }
        }
        return box;
    }

    // A sum over the channels lets pure red or blue (255) count as well as grey from 67 upwards,
    // while faint edge pixels do not.
    static bool Bright(Rgba c) { return c.r + c.g + c.b > 200; }
};

TEST_F(TextPixelTest, UmlautsProduceInkInsideTheRectOnly) {
    display->SetClearColor(Color::BLACK);
    Label("ÄÖÜ äöü ß", 20, 30, 120, 30);
    Frame();
    // Covers exactly the label's rect, so an equal count over the whole frame proves that nothing
    // spilled out.
    InkBox inside = Ink(20, 30, 140, 60, Bright);
    EXPECT_GT(inside.count, 60);
    EXPECT_EQ(Ink(0, 0, WIDTH, HEIGHT, Bright).count, inside.count) << "no ink outside the label's rect";
}

TEST_F(TextPixelTest, UmlautDotsSitAboveTheirBaseLetter) {
    display->SetClearColor(Color::BLACK);
    const std::pair<const char*, const char*> pairs[] = {{"A", "Ä"}, {"O", "Ö"}, {"U", "Ü"}, {"a", "ä"}};
    // Each pair takes 40 columns, the plain letter first: pair 2 occupies 80 to 100 and 100 to
    // 120. The loop that measures uses the same arithmetic.
    float x = 0;
    for (const auto& [plain, umlaut] : pairs) {
        Label(plain, x, 20, 20, 40, 24);
        Label(umlaut, x + 20, 20, 20, 40, 24);
        x += 40;
    }
    Frame();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(pairs[i].second);
        InkBox plain = Ink(i * 40, 20, i * 40 + 20, 60, Bright);
        InkBox umlaut = Ink(i * 40 + 20, 20, i * 40 + 40, 60, Bright);
        // Without ink the limits would still be at their starting values and the comparisons below
        // would be meaningless.
        ASSERT_GT(plain.count, 0);
        EXPECT_GT(umlaut.count, plain.count);
        // None of these letters goes below the baseline, so the lowest ink row is the baseline.
        EXPECT_EQ(umlaut.yMin, plain.yMin) << "same baseline";
        EXPECT_GE(umlaut.yMax, plain.yMax + 2) << "the dots rise above the letter";
    }
}

TEST_F(TextPixelTest, ColourTagsAndLabelColourTintTheirOwnWords) {
    display->SetClearColor(Color::BLACK);
    Text* label = Label("<color=#FF0000>rot</color> blau", 5, 30, 150, 30);
    label->SetColor(Color::BLUE);
    label->SetAlignment(TextAnchor::MiddleLeft);
    Frame();
    // Each predicate demands its own channel and rejects the other, so neither counts the black
    // background or the other word.
    auto red = [](Rgba c) { return c.r > 100 && c.b < 50; };
    auto blue = [](Rgba c) { return c.b > 100 && c.r < 50; };
    InkBox redInk = Ink(0, 0, WIDTH, HEIGHT, red);
    InkBox blueInk = Ink(0, 0, WIDTH, HEIGHT, blue);
    ASSERT_GT(redInk.count, 20);
    ASSERT_GT(blueInk.count, 20);
    EXPECT_LT(redInk.xMax, blueInk.xMin) << "the tagged word comes first";
    // Switching rich text off shows the tag characters instead, all in the label's colour.
    label->SetSupportRichText(false);
    Frame();
    // The tag is now ordinary text and no longer colours anything, so the whole label is blue.
    EXPECT_EQ(Ink(0, 0, WIDTH, HEIGHT, red).count, 0);
}

TEST_F(TextPixelTest, GlyphsAreMadeOnceAndReusedAcrossFrames) {
    Text* label = Label("Fuß", 10, 10, 100, 40);
    Frame();
    // Kept for its address: the same pointer after an unchanged frame shows that the rendered text
    // was reused, and a new one after SetText that it was made again.
    const RenderedText* first = label->lastRendered();
    ASSERT_NE(first, nullptr);
    Frame();
    EXPECT_EQ(label->lastRendered(), first);
    label->SetText("Füße");
    Frame();
    EXPECT_NE(label->lastRendered(), first);
}
