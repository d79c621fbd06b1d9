/*
 * Checks that a frame identical to the one before is not presented again, while the loop still
 * keeps its pace. The first test feeds frames straight into the filter; the second runs a whole
 * application whose display draws through the filter into a counting renderer. A fake clock
 * replaces real waiting, records the present count after each frame and ends the run, so the
 * results depend on frame numbers and not on machine speed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/render/FrameChangeFilter.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace EngineTest;

namespace {

// A screen that counts what reaches it.
class CountingScreen final : public Renderer {
public:
    bool HasPixels() const override { return false; }
    // Reads the field, so a test can resize the screen between two frames by assigning to it.
    PixelSize OutputSize() const override { return size; }
    void BeginFrame(uint8_t, uint8_t, uint8_t) override { ++begun; }
    void SetClip(const std::optional<PixelRect>&) override {}
    // One call counts as one draw, whatever the number of vertices or indices.
    void DrawTriangles(const std::shared_ptr<const Texture>&, const RenderVertex*, int, const int*, int) override {
        ++draws;
    }
    void EndFrame() override { ++presents; }
    std::shared_ptr<Texture> ReadPixels(const std::optional<PixelRect>&) override { return nullptr; }
    void SetWindowSize(int width, int height) override { size = {width, height}; }
    void SetFullscreen(bool) override {}
    bool IsFullscreen() const override { return false; }
    size_t CachedTextureCount() const override { return 0; }
    // Reports a loss once and clears it, so a single loss forces a single frame.
    bool TakeFrameLost() override { return std::exchange(lost, false); }

    PixelSize size{320, 180};
    bool lost = false;
    int begun = 0;
    int draws = 0;
    int presents = 0;
};

TEST(FrameChangeFilter, PresentsAFrameOnlyWhenWhatItDrawsChanged) {
    CountingScreen screen;
    FrameChangeFilter filter(screen);
    auto texture = MakeTexture(4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
    // Equal pixels in a separate object: the table expects a swap to it to count as a change, so
    // textures are told apart by identity and not by content.
    auto twin = MakeTexture(4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
    // One step of the table: what is drawn, an optional action to run ahead of it, and whether the
    // screen should see it.
    struct Frame {
        const char* what;
        float x = 10;
        std::shared_ptr<Texture> texture;
        std::optional<PixelRect> clip;
        uint8_t clear = 0;
        std::function<void()> before;
        bool presented;
    };
    // Each row is judged against the row before it, so the order matters. A row repeats the
    // previous values except for what it tests; inserting or moving one changes what its successor
    // is compared with.
    const std::vector<Frame> frames = {
        {"the first frame", 10, texture, {}, 0, {}, true},
        {"the same again", 10, texture, {}, 0, {}, false},
        {"a quad moved by a fraction", 10.25f, texture, {}, 0, {}, true},
        {"another texture with the same pixels", 10.25f, twin, {}, 0, {}, true},
        {"a clip", 10.25f, twin, PixelRect{0, 0, 100, 100}, 0, {}, true},
        {"a clear colour", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9, {}, true},
        {"unchanged", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9, {}, false},
        {"the window lost its pixels", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9, [&] { screen.lost = true; }, true},
        {"the window was resized", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9,
         [&] {
             screen.size = {400, 300};
         },
         true},
        {"asked to", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9, [&] { filter.Invalidate(); }, true},
        {"still unchanged", 10.25f, twin, PixelRect{0, 0, 100, 100}, 9, {}, false},
    };
    // Running total of the frames expected on screen; it ends at 8 for the 11 rows.
    int presents = 0;
    for (const Frame& frame : frames) {
        // Has to run before BeginFrame, so that the loss, resize or invalidation applies to this
        // very frame.
        if (frame.before) frame.before();
        filter.BeginFrame(frame.clear, 0, 0);
        filter.SetClip(frame.clip);
        // An 8 x 8 quad at frame.x, drawn as two triangles that share the diagonal from vertex 0
        // to vertex 2.
        RenderVertex v[4] = {{frame.x, 0}, {frame.x + 8, 0}, {frame.x + 8, 8}, {frame.x, 8}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        filter.DrawTriangles(frame.texture, v, 4, indices, 6);
        filter.SetClip(std::nullopt);
        filter.EndFrame();
        presents += frame.presented ? 1 : 0;
        EXPECT_EQ(filter.LastFramePresented(), frame.presented) << frame.what;
        EXPECT_EQ(screen.presents, presents) << frame.what;
        // Equal counts mean that a skipped frame never reached the screen at all, not merely that
        // its present was left out.
        EXPECT_EQ(screen.begun, presents) << frame.what << ": nothing is drawn for a frame not presented";
    }
    // With one quad per frame, draws must match presents; more would mean that skipped frames
    // leaked draw calls.
    EXPECT_EQ(screen.draws, presents);
}

// Moves an image for half a second, then holds still; at 1.5 s a timer changes its colour once.
class Mover final : public Component {
public:
    void Update() override {
        const double t = Time::timeAsDouble();
        // At 60 frames a second this moves the image by about 3.3 units a frame and stops just
        // short of x = 100.
        if (t < 0.5) transform().SetAnchoredPosition({float(t * 200.0), 40.0f});
        // The flag limits the colour change to the first update at or after 1.5 s.
        if (t >= 1.5 && !_changed) {
            _changed = true;
            GetComponent<Image>()->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
        }
    }

private:
    bool _changed = false;
};

// A clock that jumps to each deadline and ends the run after `waits` of them.
class FakeClock final : public FrameClock {
public:
    // Keeps references to the application and the screen, so both must outlive the clock.
    FakeClock(Application& app, const CountingScreen& screen, int waits) : _app(app), _screen(screen), _waits(waits) {}

    TimePoint Now() override { return _now; }
    void WaitUntil(TimePoint deadline) override {
        // Measured before the time moves on: the gap from the last deadline to this one is the
        // length of the frame.
        frameLengths.push_back(std::chrono::duration<double>(deadline - _now).count());
        _now = deadline;
        // Sampled while the loop waits, so the entry at index n - 1 is the total after frame n.
        presentsAt.push_back(_screen.presents);
        if (int(presentsAt.size()) >= _waits) _app.Quit();
    }

    std::vector<double> frameLengths;
    std::vector<int> presentsAt;  // presents so far, after each frame

private:
    Application& _app;
    const CountingScreen& _screen;
    int _waits;
    TimePoint _now{};
};

TEST(WindowedPacing, AStillSceneIsNotPresentedAfterItSettled) {
    ApplicationOptions options;
    options.randomSeed = 1;
    options.targetFrameRate = 60;
    Application app(options);
    CountingScreen screen;
    FrameChangeFilter filter(screen);
    // 150 waits at 60 frames a second cover 2.5 s, enough for the motion, the colour change at 1.5
    // s and a still stretch after each.
    FakeClock clock(app, screen, 150);
    app.SetFrameClock(clock);
    // Drawing goes from the display through the filter to the screen. The display is declared last
    // and therefore destroyed first, before the objects it refers to.
    Display display(app, filter);
    GameObject* root = MakeScreenRoot();
    GameObject* box = MakeRect("Box", root, 0, 40, 100, 100);
    box->AddComponent<Image>();
    box->AddComponent<Mover>();
    app.Run();

    // Must stop the test on failure, since the checks below index up to entry 149.
    ASSERT_EQ(clock.presentsAt.size(), 150u) << "the loop kept its frame rate while nothing was shown";
    for (double length : clock.frameLengths) EXPECT_NEAR(length, 1.0 / 60.0, 1e-6);
    auto presentsBetween = [&](double from, double to) {
        // Counts presents after the frame at `from`, up to and including the one at `to`: 0.6 to
        // 1.45 s compares entries 35 and 86. `from` must be at least one frame, or the index would
        // drop below zero.
        return clock.presentsAt[size_t(to * 60) - 1] - clock.presentsAt[size_t(from * 60) - 1];
    };
    // The window holds 27 frames, from 4 to 30; two may be missing.
    EXPECT_GE(presentsBetween(0.05, 0.5), 25) << "moving, every frame is shown";
    EXPECT_EQ(presentsBetween(0.6, 1.45), 0) << "settled, no frame is shown";
    // Frames 88 to 96 enclose the change at 1.5 s, which must cost exactly one present.
    EXPECT_EQ(presentsBetween(1.45, 1.6), 1) << "the colour change is shown once";
    EXPECT_EQ(presentsBetween(1.6, 2.5), 0);
}

}  // namespace
