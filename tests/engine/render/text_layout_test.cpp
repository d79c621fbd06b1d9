/*
 * Checks how text is broken into placed pieces, how layouts and their bitmaps are cached, and what
 * happens without a font. The layout tests build settings with Box, run LayoutText and check the
 * text and position of the pieces. The cache and the font library are shared instances, so a test
 * that changes their limits or search folders puts usable values back before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"

using namespace Engine;

namespace {

TextLayoutSettings Box(std::string text, float width, float height, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings s;
    s.text = std::move(text);
    s.pixelSize = 20;
    s.width = width;
    s.height = height;
    s.alignment = alignment;
    return s;
}

// Compares y exactly, so it relies on the pieces of one line sharing the very same value.
std::string LineText(const TextLayoutResult& r, float y) {
    std::string out;
    for (const TextPiece& p : r.pieces) {
        if (p.y == y) out += p.text;
    }
    return out;
}

}  // namespace

class TextLayoutTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, so a machine without fonts fails with this one
    // clear reason.
    void SetUp() override { ASSERT_TRUE(FontLibrary::Instance().IsAvailable()); }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsLinesInsideTheBox) {
    TextLayoutResult r = LayoutText(Box("Der Fuchs läuft über die große Wiese", 120, 400));
    ASSERT_GT(r.lineCount, 2);
    for (const TextPiece& p : r.pieces) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x + p.width, 120.0f + 0.01f) << p.text;
        EXPECT_NE(p.text.front(), ' ') << "a wrapped line starts with a space";
    }
    EXPECT_EQ(LineText(r, r.pieces.front().y).substr(0, 3), "Der");
}

TEST_F(TextLayoutTest, OverflowKeepsOneLineAndNewlinesBreak) {
    TextLayoutSettings s = Box("Der Fuchs läuft über die Wiese", 50, 400);
    // The box is 50 wide, far less than the sentence needs; with Overflow the width no longer
    // breaks lines, but newlines still do.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText(s).lineCount, 1);
    s.text = "Ä\nÖ\nÜ";
    EXPECT_EQ(LayoutText(s).lineCount, 3);
}

TEST_F(TextLayoutTest, LongWordBreaksBetweenLettersNotInsideThem) {
    TextLayoutResult r = LayoutText(Box("Größenänderungsübungsaufgabe", 60, 1000));
    ASSERT_GT(r.lineCount, 1);
    std::string joined;
    for (const TextPiece& p : r.pieces) joined += p.text;
    // Joining the pieces gives back the word: no letter is lost and no hyphen is added at the
    // breaks.
    EXPECT_EQ(joined, "Größenänderungsübungsaufgabe");
    for (const TextPiece& p : r.pieces) {
        // A piece never starts with a UTF-8 continuation byte.
        EXPECT_NE(static_cast<unsigned char>(p.text.front()) & 0xC0, 0x80) << p.text;
    }
}

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFit) {
    TextLayoutSettings s = Box("eins\nzwei\ndrei\nvier", 200, 50);
    int lineSkip = FontLibrary::Instance().Metrics(FontStyle::Normal, 20).lineSkip;
    // Holds when a line skip is under 50, so that at least one line fits the box; with 24, for
    // example, 48 < 74.
    ASSERT_LT(lineSkip * 2, 50 + lineSkip);
    TextLayoutResult truncated = LayoutText(s);
    EXPECT_LT(truncated.lineCount, 4);
    EXPECT_LE(truncated.contentHeight, 50.5f);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText(s).lineCount, 4);
}

TEST_F(TextLayoutTest, NineAlignmentsPlaceTheBlock) {
    struct Case {
        TextAnchor anchor;
        float fx;
        float fy;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},     {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},     {TextAnchor::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        TextLayoutResult r = LayoutText(Box("Maus", 300, 200, c.anchor));
        ASSERT_EQ(r.pieces.size(), 1u);
        const TextPiece& p = r.pieces[0];
        // The factor shares out the free space: a word 60 wide in the 300 wide box sits at 240 *
        // 0.5 = 120 when centred.
        EXPECT_NEAR(p.x, (300 - p.width) * c.fx, 0.01f) << int(c.anchor);
        EXPECT_NEAR(p.y, (200 - r.contentHeight) * c.fy, 0.01f) << int(c.anchor);
    }
}

TEST_F(TextLayoutTest, RichTextSplitsPiecesByStyle) {
    TextLayoutResult r = LayoutText(Box("ein <color=#FF0000>rotes</color> <b>Haus</b>", 1000, 100));
    // The blank between the two tags is a piece of its own, which puts the bold word at index 3.
    ASSERT_EQ(r.pieces.size(), 4u);
    EXPECT_EQ(r.pieces[1].text, "rotes");
    EXPECT_EQ(r.pieces[1].rgba, 0xFF0000FFu);
    EXPECT_TRUE(r.pieces[3].bold);
    for (size_t i = 1; i < r.pieces.size(); ++i) EXPECT_GT(r.pieces[i].x, r.pieces[i - 1].x);
    TextLayoutSettings plain = Box("ein <color=#FF0000>rotes</color>", 1000, 100);
    plain.richText = false;
    EXPECT_EQ(LayoutText(plain).pieces.at(0).text, "ein <color=#FF0000>rotes</color>");
}

TEST_F(TextLayoutTest, CacheReturnsTheSameLayoutAndEvictsTheOldest) {
    TextCache& cache = TextCache::Instance();
    cache.Clear();
    cache.SetCapacity(2);
    auto first = cache.Get(Box("Apfel", 200, 50));
    EXPECT_EQ(cache.Get(Box("Apfel", 200, 50)), first);
    EXPECT_NE(cache.Get(Box("Apfel", 201, 50)), first) << "a different box is a different entry";
    // The 200 wide entry was last used before the 201 wide one, so with room for two it is the one
    // that has to go.
    cache.Get(Box("Birne", 200, 50));
    EXPECT_EQ(cache.Size(), 2u);
    uint64_t misses = cache.Misses();
    EXPECT_NE(cache.Get(Box("Apfel", 200, 50)), first) << "the least recently used entry was evicted";
    EXPECT_EQ(cache.Misses(), misses + 1);
    cache.SetCapacity(1024);
    cache.Clear();
}

TEST_F(TextLayoutTest, CacheKeepsItsBitmapsWithinTheByteBudget) {
    TextCache& cache = TextCache::Instance();
    cache.Clear();
    // Asks for the bitmaps and not just the layout, so that the entry's byte count includes them.
    auto drawn = [&](const char* text) {
        auto rendered = cache.Get(Box(text, 400, 60));
        EXPECT_FALSE(rendered->Bitmaps().empty());
        return rendered;
    };
    const size_t budget = cache.ByteBudget();
    const size_t one = drawn("Apfelbaum")->Bytes();
    ASSERT_GT(one, 10000u) << "a drawn text holds its bitmap";
    cache.Clear();
    // Room for one and a half drawn texts, so two of similar length cannot both stay.
    cache.SetByteBudget(one + one / 2);
    drawn("Apfelbaum");
    drawn("Birnbaum!");
    cache.Get(Box("Kirschbaum", 400, 60));
    EXPECT_LE(cache.Bytes(), one + one / 2);
    EXPECT_EQ(cache.Size(), 2u) << "the oldest drawn text made room";
    const uint64_t misses = cache.Misses();
    // Asked before "Apfelbaum", whose miss adds an entry and could push this one out.
    cache.Get(Box("Birnbaum!", 400, 60));
    EXPECT_EQ(cache.Misses(), misses) << "the newer one stayed";
    cache.Get(Box("Apfelbaum", 400, 60));
    EXPECT_EQ(cache.Misses(), misses + 1);
    cache.SetByteBudget(budget);
    cache.Clear();
}

TEST(FontLibraryTest, MissingFontIsReportedOnceAndTextStaysEmpty) {
    LogCapture log;
    FontLibrary& fonts = FontLibrary::Instance();
    fonts.SetSearchDirectories({"/nonexistent/fonts"});
    EXPECT_FALSE(fonts.IsAvailable());
    EXPECT_EQ(fonts.MeasureWidth("Bär", FontStyle::Normal, 20), 0);
    EXPECT_EQ(fonts.Rasterize("Bär", FontStyle::Bold, 20), nullptr);
    // Three calls met the missing font, yet the error is logged once.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // An empty list makes the fonts available again, which later tests in the same process need.
    fonts.SetSearchDirectories({});
    EXPECT_TRUE(fonts.IsAvailable());
    EXPECT_GT(fonts.MeasureWidth("Bär", FontStyle::Normal, 20), 0);
}
