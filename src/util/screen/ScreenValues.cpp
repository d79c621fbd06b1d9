/*
 * Keeps one process-wide set of screen measures and converts distances with them. Initialize
 * derives the whole set from a screen sample and a reference size; the accessors go through
 * EnsureInitialized, which runs it from the real screen on first need. Setters replace a single
 * value and leave those derived from it alone, and the next Reset overwrites them all.
 */
#include "util/screen/ScreenValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/ui/Display.h"

namespace Brambly::Utils {
namespace {

struct State {
    bool initialized = false;
    int widthReference = ScreenValues::REFERENCE_WIDTH;
    int heightReference = ScreenValues::REFERENCE_HEIGHT;
    int widthCurrent = ScreenValues::REFERENCE_WIDTH;
    int heightCurrent = ScreenValues::REFERENCE_HEIGHT;
    float aspectReference = 1.0f;
    float aspectCurrent = 1.0f;
    float screenScaleFactor = 1.0f;
    float dpiScaleFactor = 1.0f;
    bool isTablet = false;
    ScreenSample screen;
};

State& state() {
    static State s;
    return s;
}

// Halves go to the even neighbour (the default rounding mode).
double RoundEven(double value) { return std::nearbyint(value); }

// Three decimals let aspects be compared with == and with the constants: 1920 x 1080 and 2560 x
// 1440 both give 1.778.
float RoundAspect(double width, double height) { return float(RoundEven(width / height * 1000.0) / 1000.0); }

float UsableDpi(float dpi) { return dpi > 0.0f ? dpi : ScreenValues::FALLBACK_DPI; }

void Initialize(ScreenSample screen, int referenceWidth, int referenceHeight) {
    State& s = state();
    // A screen of no size (nothing open yet) is measured as the reference itself.
    if (screen.width <= 0 || screen.height <= 0) {
        screen.width = referenceWidth;
        screen.height = referenceHeight;
    }
    // Replaced before it is stored, so the divisions here and in the inch conversions have a
    // density above zero.
    screen.dotsPerInch = UsableDpi(screen.dotsPerInch);
    s.screen = screen;
    const double w = screen.width;
    const double h = screen.height;
    const bool screenPortrait = w < h;
    const bool screenLandscape = h < w;
    // Turns the reference to the screen's orientation: a 1080 x 2340 screen makes 1920 x 1080 into
    // 1080 x 1920. A square screen leaves it as given.
    if ((screenPortrait && referenceHeight < referenceWidth) || (screenLandscape && referenceWidth < referenceHeight))
        std::swap(referenceWidth, referenceHeight);
    s.widthReference = s.widthCurrent = referenceWidth;
    s.heightReference = s.heightCurrent = referenceHeight;
    s.aspectReference = RoundAspect(referenceWidth, referenceHeight);
    s.aspectCurrent = RoundAspect(w, h);
    // Keeps the reference's longer side and fits the other to the real aspect. A 2340 x 1080
    // screen has aspect 2.167, so 1920 stays and the height becomes 886; upright, the aspect is
    // 0.462, 1920 stays as the height and the width becomes 887.
    if (s.aspectReference != s.aspectCurrent) {
        if (s.aspectCurrent >= 1.0f)
            s.heightCurrent = int(RoundEven(s.widthCurrent / double(s.aspectCurrent)));
        else
            s.widthCurrent = int(RoundEven(double(s.aspectCurrent) * s.heightCurrent));
    }
    // The fit of the canvas scaler; along the reference's shorter side on any screen at least as wide.
    s.screenScaleFactor = float(std::min(w / referenceWidth, h / referenceHeight));
    s.dpiScaleFactor = screen.dotsPerInch / float(ScreenValues::REFERENCE_DPI);
    const double diagonalInches = std::sqrt(w * w + h * h) / screen.dotsPerInch;
    // Size and shape both count: 2048 x 1536 at 264 dots per inch is 9.7 inches across with aspect
    // 1.333, a tablet; 2340 x 1080 at 400 is 6.4 inches and is not.
    s.isTablet = diagonalInches >= 7.0 && s.aspectCurrent >= ScreenValues::ASPECT9TO16 &&
                 s.aspectCurrent <= ScreenValues::ASPECT16TO9;
    s.initialized = true;
}

}  // namespace

void ScreenValues::EnsureInitialized() {
    if (!state().initialized) Reset();
}

ScreenSample ScreenValues::ReadScreen() {
    ScreenSample sample;
    // Without a display the size stays 0 x 0, which Initialize replaces by the reference size.
    if (Engine::Display* display = Engine::Display::Current()) {
        const Engine::PixelSize size = display->renderer().OutputSize();
        sample.width = size.width;
        sample.height = size.height;
    }
    sample.dotsPerInch = Engine::Display::ScreenDotsPerInch();
    return sample;
}

void ScreenValues::Reset() { Initialize(ReadScreen(), REFERENCE_WIDTH, REFERENCE_HEIGHT); }

void ScreenValues::Reset(ScreenSample screen, int referenceWidth, int referenceHeight) {
    // This counts as the initialisation too, so a sample given before the first read is not
    // replaced by the real screen.
    Initialize(screen, referenceWidth, referenceHeight);
}

float ScreenValues::ScreenScaleFactor() {
    EnsureInitialized();
    return state().screenScaleFactor;
}
void ScreenValues::SetScreenScaleFactor(float factor) {
    // Needed in every setter: otherwise the first read afterwards would initialise and overwrite
    // the value just set.
    EnsureInitialized();
    state().screenScaleFactor = factor;
}
float ScreenValues::DPIScaleFactor() {
    EnsureInitialized();
    return state().dpiScaleFactor;
}
void ScreenValues::SetDPIScaleFactor(float factor) {
    EnsureInitialized();
    state().dpiScaleFactor = factor;
}
bool ScreenValues::IsDPIScaledUI() {
    EnsureInitialized();
    return false;
}
bool ScreenValues::IsTablet() {
    EnsureInitialized();
    return state().isTablet;
}
bool ScreenValues::IsHighResScreen() {
    EnsureInitialized();
    const State& s = state();
    // With the default reference, already turned to the screen's orientation, this tests the
    // shorter side: 1920 x 1080 passes in either orientation, 1280 x 720 does not.
    return s.aspectReference > 1.0f ? s.screen.height >= 1080 : s.screen.width >= 1080;
}
bool ScreenValues::IsHorizontalScreen() {
    // Once initialised, the answer comes from the stored sample, so a turned screen shows only
    // after Reset; before that the screen is read without initialising. A square screen is not
    // horizontal.
    const ScreenSample screen = state().initialized ? state().screen : ReadScreen();
    return screen.height < screen.width;
}

int ScreenValues::WidthReferenceApp() {
    EnsureInitialized();
    return state().widthReference;
}
void ScreenValues::SetWidthReferenceApp(int width) {
    EnsureInitialized();
    state().widthReference = width;
}
int ScreenValues::HeightReferenceApp() {
    EnsureInitialized();
    return state().heightReference;
}
void ScreenValues::SetHeightReferenceApp(int height) {
    EnsureInitialized();
    state().heightReference = height;
}
int ScreenValues::WidthCurrentApp() {
    EnsureInitialized();
    return state().widthCurrent;
}
void ScreenValues::SetWidthCurrentApp(int width) {
    EnsureInitialized();
    state().widthCurrent = width;
}
int ScreenValues::HeightCurrentApp() {
    EnsureInitialized();
    return state().heightCurrent;
}
void ScreenValues::SetHeightCurrentApp(int height) {
    EnsureInitialized();
    state().heightCurrent = height;
}
float ScreenValues::AspectRatioRefereneApp() {
    EnsureInitialized();
    return state().aspectReference;
}
void ScreenValues::SetAspectRatioRefereneApp(float aspect) {
    EnsureInitialized();
    state().aspectReference = aspect;
}
float ScreenValues::AspectRatioCurrentApp() {
    EnsureInitialized();
    return state().aspectCurrent;
}
void ScreenValues::SetAspectRatioCurrentApp(float aspect) {
    EnsureInitialized();
    state().aspectCurrent = aspect;
}

float ScreenValues::GetUIPixelDistanceByDPI(float pixels) { return pixels * DPIScaleFactor(); }

float ScreenValues::GetInchDistanceFromUIPixels(float pixels) {
    EnsureInitialized();
    return pixels / state().screen.dotsPerInch;
}

float ScreenValues::GetUIPixelDistanceFromInch(float inch) {
    EnsureInitialized();
    // Inches become screen pixels, then canvas units: at 264 dots per inch on 2048 x 1536 the
    // scale factor is 1.0667, so one inch is 247.5 units.
    return state().screen.dotsPerInch * inch / state().screenScaleFactor;
}

}  // namespace Brambly::Utils
