/*
 * Checks the conversion between screen pixels and canvas units, first on the scaler alone and then
 * through a display that ties an application to a renderer without real output. The scale is the
 * smaller of the two ratios of screen to reference size, and the canvas is the screen divided by
 * it. Screen y runs down and canvas y runs up.
 */
#include "UiTestSupport.h"

#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasScaler.h"

using namespace Engine;
using namespace EngineTest;

TEST(CanvasScalerTest, SmallerRatioKeepsTheReferenceAreaVisible) {
    struct Case {
        PixelSize screen;
        float scale;
        Vec2 canvas;
    };
    // For 1024 x 768 the ratios are 0.533 and 0.711. The smaller one wins, and 768 / 0.533 gives
    // the canvas height of 1440.
    const Case cases[] = {
        {{1920, 1080}, 1.0f, {1920, 1080}},
        {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {{1920, 1200}, 1.0f, {1920, 1200}},              // 16:10: taller canvas
        {{1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},  // 4:3: taller still
        {{2560, 1080}, 1.0f, {2560, 1080}},              // wider than 16:9: wider canvas
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.scale, 1e-5f);
        Vec2 canvas = scaler.CanvasSize(c.screen);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f);
        EXPECT_GE(canvas.x, 1920.0f - 0.01f);
        EXPECT_GE(canvas.y, 1080.0f - 0.01f);
        // Screen corners map to the canvas corners and back.
        Vec2 topLeft = scaler.ScreenToCanvas({0, 0}, c.screen);
        EXPECT_NEAR(topLeft.y, c.canvas.y, 0.01f);
        Vec2 back = scaler.CanvasToScreen({c.canvas.x, 0}, c.screen);
        EXPECT_NEAR(back.x, float(c.screen.width), 0.01f);
        EXPECT_NEAR(back.y, float(c.screen.height), 0.01f);
    }
}

TEST(CanvasScalerTest, DisplayKeepsTheRootRectAndLayoutInStepWithTheScreen) {
    Application app(ApplicationOptions::Headless());
    NullRenderer renderer({1280, 720});
    Display display(app, renderer);
    GameObject* panel = MakeScreenRoot("panel");
    app.Step();
    EXPECT_EQ(app.rootRect().size(), Vec2(1920, 1080));
    EXPECT_EQ(panel->transform().rect().size(), Vec2(1920, 1080));
    renderer.SetWindowSize(1024, 768);
    // The new window size reaches the root rect and the layout during a step, so the checks have
    // to follow one.
    app.Step();
    EXPECT_NEAR(app.rootRect().height, 1440.0f, 0.01f);
    EXPECT_NEAR(panel->transform().rect().height, 1440.0f, 0.01f);
    EXPECT_NEAR(display.ScreenToCanvas({512, 384}).y, 720.0f, 0.01f);
    EXPECT_GT(renderer.FramesBegun(), 1);
}

TEST(CanvasScalerTest, WorldRectanglesMapToScreenPixels) {
    Application app(ApplicationOptions::Headless());
    NullRenderer renderer({960, 540});
    Display display(app, renderer);
    // Halved, the first rectangle below starts at x 50 and measures 100 x 50. Its top edge at y
    // 200 lies 100 pixels above the screen's bottom, so its row is 540 - 100 = 440.
    EXPECT_FLOAT_EQ(display.ScaleFactor(), 0.5f);
    // y up in the world, y down on the screen.
    EXPECT_EQ(display.CanvasRectToScreen(Rect(100, 100, 200, 100)), (PixelRect{50, 440, 100, 50}));
    // Only the part from 0 to 200 on both axes is on the screen, which leaves 100 x 100 pixels.
    EXPECT_EQ(display.CanvasRectToScreen(Rect(-100, -100, 300, 300)), (PixelRect{0, 440, 100, 100})) << "clamped";
    EXPECT_TRUE(display.CanvasRectToScreen(Rect(5000, 0, 10, 10)).IsEmpty());
}
