#pragma once

namespace Brambly::Utils {

// What the platform tells about the screen: its size in pixels and its density (0 when unknown, as
// headless SDL reports).
struct ScreenSample {
    int width = 0;
    int height = 0;
    float dotsPerInch = 0.0f;
};

// Process-wide screen measures, so distances and speeds are written once for a reference screen and
// scaled to the device. Every read runs the initialisation first when it has not run yet.
//
// The reference screen is the engine's canvas (1920 x 1080 units, see Engine::CanvasScaler), so
// ScreenScaleFactor is screen pixels per canvas unit: the smaller of the two side ratios, exactly as the
// canvas scaler fits the canvas. Pointer positions and deltas already arrive in canvas units and need no
// factor; a distance given in pixels of a 2048 x 1536 tablet layout becomes canvas units by
// TABLET_TO_CANVAS (1080 / 1536, the shorter sides, which the canvas scaler fits on every screen at
// least as wide as 4:3).
class ScreenValues {
public:
    static constexpr float ASPECT9TO16 = 0.563f;
    static constexpr float ASPECT16TO9 = 1.778f;
    static constexpr int REFERENCE_WIDTH = 1920;
    static constexpr int REFERENCE_HEIGHT = 1080;
    static constexpr int REFERENCE_DPI = 264;
    // A screen that does not report its density is taken as an ordinary desktop monitor.
    static constexpr float FALLBACK_DPI = 96.0f;
    static constexpr float TABLET_TO_CANVAS = 1080.0f / 1536.0f;

    static float ScreenScaleFactor();
    static void SetScreenScaleFactor(float factor);
    static float DPIScaleFactor();
    static void SetDPIScaleFactor(float factor);
    // The engine's canvas scaler always fits the screen size, never a physical size.
    static bool IsDPIScaledUI();
    static bool IsTablet();
    static bool IsHighResScreen();
    // Needs no initialisation: reads the screen now.
    static bool IsHorizontalScreen();

    static int WidthReferenceApp();
    static void SetWidthReferenceApp(int width);
    static int HeightReferenceApp();
    static void SetHeightReferenceApp(int height);
    static int WidthCurrentApp();
    static void SetWidthCurrentApp(int width);
    static int HeightCurrentApp();
    static void SetHeightCurrentApp(int height);
    static float AspectRatioRefereneApp();
    static void SetAspectRatioRefereneApp(float aspect);
    static float AspectRatioCurrentApp();
    static void SetAspectRatioCurrentApp(float aspect);

    static float GetUIPixelDistanceByDPI(float pixels);
    static float GetInchDistanceFromUIPixels(float pixels);
    static float GetUIPixelDistanceFromInch(float inch);

    // Runs the initialisation again from the screen as it is now (after a resize or a turn).
    static void Reset();
    // Runs it from the given screen and reference, which replace the defaults.
    static void Reset(ScreenSample screen, int referenceWidth = REFERENCE_WIDTH,
                      int referenceHeight = REFERENCE_HEIGHT);

private:
    static void EnsureInitialized();
    static ScreenSample ReadScreen();
};

}  // namespace Brambly::Utils
