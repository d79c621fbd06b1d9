/*
 * Checks how screen size and density turn into a reference size, a scale factor, distances and a
 * device class. The values are static and shared by the tests, so a test begins with Reset, which
 * takes a screen sample and optionally a reference size, and then reads the results. Expected
 * numbers are mostly written as the division that yields them.
 */
#include "util/screen/ScreenValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brambly::Utils {
namespace {

constexpr int TABLET_W = 2048;
constexpr int TABLET_H = 1536;

// One screen with the values expected after Reset. The aspect is expected rounded to three
// decimals: 1920 / 1080 gives 1.778, and the float comparison is too tight to accept 1.7777.
struct FitCase {
    ScreenSample screen;
    int referenceWidth, referenceHeight;
    int currentWidth, currentHeight;
    float aspect;
    float scale;
};

TEST(ScreenValuesTest, FitsTheReferenceToTheScreen) {
    const FitCase cases[] = {
        {{TABLET_W, TABLET_H, 264}, TABLET_W, TABLET_H, TABLET_W, TABLET_H, 1.333f, 1.0f},
        {{1920, 1080, 264}, TABLET_W, TABLET_H, TABLET_W, 1152, 1.778f, 0.703125f},
        // Portrait screen: the landscape reference turns and the width governs.
        {{768, 1024, 132}, TABLET_H, TABLET_W, TABLET_H, TABLET_W, 0.75f, 0.5f},
        {{2560, 1600, 264}, TABLET_W, TABLET_H, TABLET_W, 1280, 1.6f, 1600.0f / 1536.0f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.screen.width);
        // For 1920x1080 the width stays 2048 and the height becomes 2048 * 1080 / 1920 = 1152. The
        // scale comes from the heights, 1080 / 1536 = 0.703125.
        ScreenValues::Reset(c.screen, TABLET_W, TABLET_H);
        EXPECT_EQ(ScreenValues::WidthReferenceApp(), c.referenceWidth);
        EXPECT_EQ(ScreenValues::HeightReferenceApp(), c.referenceHeight);
        EXPECT_EQ(ScreenValues::WidthCurrentApp(), c.currentWidth);
        EXPECT_EQ(ScreenValues::HeightCurrentApp(), c.currentHeight);
        EXPECT_FLOAT_EQ(ScreenValues::AspectRatioCurrentApp(), c.aspect);
        EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), c.scale);
    }
}

TEST(ScreenValuesTest, CanvasReferenceGivesScreenPixelsPerCanvasUnit) {
    // Without a reference size the factor is the screen width divided by 1920.
    ScreenValues::Reset({1280, 720, 96});
    EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), 1280.0f / 1920.0f);
    // Narrower than the canvas: the canvas scaler fits the width, and so does the factor.
    ScreenValues::Reset({1024, 768, 96});
    EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), 1024.0f / 1920.0f);
    EXPECT_FALSE(ScreenValues::IsDPIScaledUI());
}

TEST(ScreenValuesTest, TabletNeedsSevenInchesAndATabletAspect) {
    // The density is derived from the wanted diagonal: 1600x1200 has a diagonal of 2000 pixels, so
    // 2000 / 6.8 dots per inch make 6.8 inches. The 7.01 keeps rounding from pushing the second
    // case below the limit.
    struct Case {
        ScreenSample screen;
        bool tablet;
    };
    // Diagonals: 10 inches at aspect 2, 7 inches at aspect 1.6, 6.8 inches at 4:3.
    const Case cases[] = {
        {{1600, 800, float(std::sqrt(1600.0 * 1600 + 800 * 800) / 10.0)}, false},
        {{1600, 1000, float(std::sqrt(1600.0 * 1600 + 1000 * 1000) / 7.01)}, true},
        {{1600, 1200, 2000.0f / 6.8f}, false},
    };
    for (const Case& c : cases) {
        ScreenValues::Reset(c.screen);
        EXPECT_EQ(ScreenValues::IsTablet(), c.tablet) << c.screen.width << "x" << c.screen.height;
    }
}

TEST(ScreenValuesTest, UnknownDensityFallsBackInsteadOfDividingByZero) {
    ScreenValues::Reset({1920, 1080, 0.0f});
    EXPECT_FLOAT_EQ(ScreenValues::DPIScaleFactor(), ScreenValues::FALLBACK_DPI / 264.0f);
    // At a width of 1920 the scale is 1, so 192 pixels at the fallback of 96 per inch are 2
    // inches.
    EXPECT_FLOAT_EQ(ScreenValues::GetInchDistanceFromUIPixels(192.0f), 2.0f);
    EXPECT_FLOAT_EQ(ScreenValues::GetUIPixelDistanceFromInch(1.0f), 96.0f);
}

TEST(ScreenValuesTest, DistancesFollowTheDensity) {
    ScreenValues::Reset({2048, 1536, 528.0f});
    // 528 is twice the base density of 264, so 20 becomes 40.
    EXPECT_FLOAT_EQ(ScreenValues::GetUIPixelDistanceByDPI(20.0f), 40.0f);
    EXPECT_FLOAT_EQ(ScreenValues::GetInchDistanceFromUIPixels(264.0f), 0.5f);
    // 528 screen pixels divided by the scale of about 1.0667 are 495 canvas units.
    EXPECT_FLOAT_EQ(ScreenValues::GetUIPixelDistanceFromInch(1.0f), 528.0f / (2048.0f / 1920.0f));
    EXPECT_TRUE(ScreenValues::IsHighResScreen());
    EXPECT_TRUE(ScreenValues::IsHorizontalScreen());
}

TEST(ScreenValuesTest, WritesStickUntilReset) {
    ScreenValues::Reset({1920, 1080, 96});
    ScreenValues::SetScreenScaleFactor(2.5f);
    EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), 2.5f);
    // The same screen as before, so the return to 1920 / 1920 = 1 comes from Reset dropping the
    // written value.
    ScreenValues::Reset({1920, 1080, 96});
    EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), 1.0f);
}

}  // namespace
}  // namespace Brambly::Utils
