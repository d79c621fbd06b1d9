/*
 * Draws small scenes through the SDL renderer and checks the pixels read back: blending, clipping,
 * resizing, screenshots, the texture and scaled-copy caches, and when the clear may be skipped. A
 * test creates its own renderer, draws between BeginFrame and EndFrame, then reads the finished
 * frame. The release of a dead texture is observed after one more frame. All but one of the tests
 * are headless; the one on window size and fullscreen uses SDL's dummy video driver.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/SdlRenderer.h"

using namespace Engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Rows are stored without padding, four bytes a pixel: (15, 10) in a 64 pixel wide image starts at
// byte (10 * 64 + 15) * 4 = 2620. The coordinates are not checked, so they must lie inside the
// image.
Rgba PixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = t.Pixels().data() + (size_t(y) * size_t(t.Width()) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Two triangles share the diagonal from the upper left to the lower right corner, and the whole
// texture is stretched over them. A null texture gives the plain vertex colour.
void FillRect(Renderer& r, const std::shared_ptr<const Texture>& texture, float x, float y, float w, float h,
              uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    RenderVertex v[4] = {{x, y, red, green, blue, alpha, 0, 0},
                         {x + w, y, red, green, blue, alpha, 1, 0},
                         {x + w, y + h, red, green, blue, alpha, 1, 1},
                         {x, y + h, red, green, blue, alpha, 0, 1}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(texture, v, 4, idx, 6);
}

std::unique_ptr<SdlRenderer> Headless(int w, int h) {
    SdlRendererOptions o;
    o.width = w;
    o.height = h;
    o.headless = true;
    return SdlRenderer::Create(o);
}

}  // namespace

TEST(SdlRendererTest, BlendsTintedTrianglesAndReadsBackRegions) {
    auto r = Headless(64, 32);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->OutputSize(), (PixelSize{64, 32}));
    r->BeginFrame(0, 0, 255);
    FillRect(*r, nullptr, 10, 5, 20, 10, 255, 0, 0, 255);
    FillRect(*r, nullptr, 40, 5, 20, 10, 255, 255, 255, 128);
    r->EndFrame();
    auto full = r->ReadPixels();
    ASSERT_TRUE(full);
    Rgba red = PixelAt(*full, 15, 10);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.b, 0);
    Rgba outside = PixelAt(*full, 5, 10);
    EXPECT_EQ(outside.b, 255);
    EXPECT_EQ(outside.r, 0);
    // Half-transparent white over blue.
    Rgba half = PixelAt(*full, 50, 10);
    // Red is 255 * 128 / 255 = 128 from the white and nothing from the blue; the margin of 3
    // leaves room for rounding.
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_EQ(half.b, 255);

    // A region is addressed from its own corner: its pixel (0, 0) is (10, 5) on the screen, the
    // first pixel of the red rectangle.
    auto region = r->ReadPixels(PixelRect{10, 5, 4, 4});
    ASSERT_TRUE(region);
    EXPECT_EQ(region->Width(), 4);
    EXPECT_EQ(PixelAt(*region, 0, 0).r, 255);
}

TEST(SdlRendererTest, ClipLimitsDrawingAndEmptyClipDrawsNothing) {
    auto r = Headless(32, 32);
    ASSERT_TRUE(r);
    r->BeginFrame(0, 0, 0);
    r->SetClip(PixelRect{0, 0, 16, 32});
    FillRect(*r, nullptr, 0, 0, 32, 16, 0, 255, 0, 255);
    // An empty rectangle is a clip that lets nothing through, whereas std::nullopt removes the
    // clip.
    r->SetClip(PixelRect{0, 0, 0, 0});
    FillRect(*r, nullptr, 0, 16, 32, 16, 255, 0, 0, 255);
    r->SetClip(std::nullopt);
    r->EndFrame();
    auto pixels = r->ReadPixels();
    EXPECT_EQ(PixelAt(*pixels, 8, 8).g, 255);
    EXPECT_EQ(PixelAt(*pixels, 24, 8).g, 0);
    EXPECT_EQ(PixelAt(*pixels, 8, 24).r, 0);
}

TEST(SdlRendererTest, TexturesAreUploadedOnceAndDroppedWithTheirOwner) {
    auto r = Headless(16, 16);
    ASSERT_TRUE(r);
    std::vector<uint8_t> white(4 * 4 * 4, 255);
    auto texture = std::make_shared<Texture>(4, 4, white, "white");
    for (int frame = 0; frame < 3; ++frame) {
        r->BeginFrame(0, 0, 0);
        FillRect(*r, texture, 0, 0, 8, 8, 255, 255, 0, 255);
        r->EndFrame();
    }
    EXPECT_EQ(r->CachedTextureCount(), 1u);
    EXPECT_EQ(PixelAt(*r->ReadPixels(), 4, 4).g, 255) << "the texture is tinted yellow";
    EXPECT_EQ(PixelAt(*r->ReadPixels(), 4, 4).b, 0);
    // The count can fall to zero only if the renderer's cache does not keep the texture alive
    // itself; the empty frame lets it notice the loss.
    texture.reset();
    r->BeginFrame(0, 0, 0);
    r->EndFrame();
    EXPECT_EQ(r->CachedTextureCount(), 0u) << "the upload of a dead texture is released";
}

TEST(SdlRendererTest, ResizeChangesTheScreenAndScreenshotsArePng) {
    auto r = Headless(16, 16);
    ASSERT_TRUE(r);
    r->SetWindowSize(40, 30);
    EXPECT_EQ(r->OutputSize(), (PixelSize{40, 30}));
    r->BeginFrame(10, 200, 30);
    r->EndFrame();
    // Per process: another build's suite may run this test at the same time.
    auto path =
        std::filesystem::temp_directory_path() / ("quillet_renderer_shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(r->SaveScreenshot(path.string(), PixelRect{0, 0, 20, 10}));
    auto loaded = Texture::LoadFile(path, "shot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 20);
    EXPECT_EQ(loaded->Height(), 10);
    EXPECT_EQ(PixelAt(*loaded, 3, 3).g, 200);
    std::filesystem::remove(path);
}

TEST(SdlRendererTest, WindowResizeAndFullscreenChangeTheScreenThatIsReadBack) {
    // Never a real window from the test suite.
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
    SdlRendererOptions o;
    o.width = 320;
    o.height = 200;
    o.vsync = false;
    // SDL reads the driver variable when it starts its video system, so it has to be set before
    // Create.
    auto r = SdlRenderer::Create(o);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsHeadless());
    EXPECT_EQ(r->OutputSize(), (PixelSize{320, 200}));
    r->SetWindowSize(400, 300);
    EXPECT_EQ(r->OutputSize(), (PixelSize{400, 300}));
    r->BeginFrame(0, 255, 0);
    r->EndFrame();
    auto shot = r->ReadPixels();
    ASSERT_TRUE(shot) << "read-back after present";
    EXPECT_EQ(shot->Width(), 400);
    // The last pixel exists only at the new size; a read-back still using 320 x 200 would not
    // contain it.
    EXPECT_EQ(PixelAt(*shot, 399, 299).g, 255);
    r->SetFullscreen(true);
    EXPECT_TRUE(r->IsFullscreen());
    PixelSize fullscreen = r->OutputSize();
    r->BeginFrame(0, 0, 255);
    r->EndFrame();
    shot = r->ReadPixels();
    EXPECT_EQ(shot->Width(), fullscreen.width);
    EXPECT_EQ(PixelAt(*shot, fullscreen.width - 1, fullscreen.height - 1).b, 255);
    r->SetFullscreen(false);
    EXPECT_FALSE(r->IsFullscreen());
}

TEST(SdlRendererTest, LargeTexturedTrianglesOffTheCopyPathDrawWhole) {
    // The software rasteriser overflows on large textured triangles; these shapes miss the exact copy path.
    struct Case {
        const char* name;
        float degrees;
        float width, height;
        uint8_t cornerAlpha;
    };
    const Case cases[] = {
        {"a large image turned slightly", 2.0f, 1000.0f, 562.0f, 255},
        {"the whole screen turned a little", 1.0f, 1280.0f, 720.0f, 255},
        {"an unturned quad with a corner fading out", 0.0f, 1280.0f, 720.0f, 0},
    };
    // Opaque green: the buffer starts as zeros, so red and blue stay 0 and red in the result means
    // a drawing error.
    std::vector<uint8_t> pixels(size_t(1920) * 1080 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 1] = 255;
        pixels[i + 3] = 255;
    }
    auto texture = std::make_shared<Texture>(1920, 1080, std::move(pixels));
    auto r = Headless(1280, 720);
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        const float angle = c.degrees * 3.14159265f / 180.0f;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        RenderVertex v[4];
        // Corners are given around the origin, scaled, turned, then moved to the screen centre
        // (640, 360). Adding 0.5 to them gives the texture coordinates. Corner 2 is the lower
        // right one.
        for (int k = 0; k < 4; ++k) {
            const float lx = corners[k][0] * c.width, ly = corners[k][1] * c.height;
            v[k] = {
                640 + lx * cs - ly * sn, 360 + lx * sn + ly * cs, 255, 255, 255, uint8_t(k == 2 ? c.cornerAlpha : 255),
                corners[k][0] + 0.5f,    corners[k][1] + 0.5f};
        }
        int idx[6] = {0, 1, 2, 0, 2, 3};
        r->BeginFrame(0, 0, 0);
        r->DrawTriangles(texture, v, 4, idx, 6);
        r->EndFrame();
        auto shot = r->ReadPixels();
        ASSERT_TRUE(shot) << c.name;
        // The centre lies on the shared diagonal, (400, 250) in the lower left triangle and (880,
        // 250) in the upper right one, so losing either triangle is noticed. In the fading case
        // the centre is the darkest of the three: halfway to corner 2's zero alpha it shows about
        // 128 green over black, still above 100.
        for (auto [x, y] : {std::pair{640, 360}, std::pair{400, 250}, std::pair{880, 250}}) {
            Rgba p = PixelAt(*shot, x, y);
            EXPECT_EQ(p.r, 0) << c.name << " at " << x << "," << y;
            EXPECT_GT(p.g, 100) << c.name << " at " << x << "," << y;
        }
        // At 1000 pixels wide the image starts near x = 140, so (20, 20) must show the black
        // clear.
        if (c.width < 1280) {
            EXPECT_EQ(PixelAt(*shot, 20, 20).g, 0) << c.name << ": outside the quad";
        }
    }
}

namespace {

// A texture whose every texel differs, so any change in filtering shows.
std::shared_ptr<Texture> Gradient(int w, int h, uint8_t alpha) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = pixels.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t((x * 37 + y * 91) % 256);
            p[3] = alpha;
        }
    }
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

}  // namespace

TEST(SdlRendererTest, ScaledCopiesAreMadeForASizeDrawnTwiceAndLookTheSame) {
    auto r = Headless(64, 64);
    ASSERT_TRUE(r);
    // The previous texture dies at the end of its round, so a count of 0 in the next round's first
    // frame also shows that its copy went with it.
    for (uint8_t alpha : {uint8_t(255), uint8_t(160)}) {
        auto texture = Gradient(13, 11, alpha);
        std::vector<std::vector<uint8_t>> frames;
        std::vector<size_t> copies;
        for (int frame = 0; frame < 3; ++frame) {
            r->BeginFrame(20, 40, 60);
            // 13 x 11 texels are stretched to 41 x 29 pixels, so scaling is needed. Tint and both
            // alphas must come out identical through the copy.
            FillRect(*r, texture, 3, 5, 41, 29, 250, 200, 255, 230);
            r->EndFrame();
            frames.push_back(r->ReadPixels()->Pixels());
            copies.push_back(r->ScaledCopyCount());
        }
        EXPECT_EQ(copies, (std::vector<size_t>{0, 1, 1})) << "alpha " << int(alpha);
        EXPECT_EQ(frames[0], frames[1]) << "a cached copy draws what scaling while drawing drew";
        EXPECT_EQ(frames[0], frames[2]);
    }
}

TEST(SdlRendererTest, ScaledCopiesStayWithinTheirBudgetAndGoWhenUnused) {
    auto r = Headless(128, 128);
    ASSERT_TRUE(r);
    const size_t copyBytes = 40 * 40 * 4;
    // A copy takes 40 * 40 * 4 = 6400 bytes and the budget is 16000: two copies (12800) fit, a
    // third (19200) does not.
    r->SetScaledCopyBudget(2 * copyBytes + copyBytes / 2);
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 4; ++i) textures.push_back(Gradient(10 + i, 10, 255));
    auto drawAll = [&](size_t count) {
        r->BeginFrame(0, 0, 0);
        for (size_t i = 0; i < count; ++i) FillRect(*r, textures[i], float(i) * 30, 0, 40, 40, 255, 255, 255, 255);
        r->EndFrame();
    };
    // Two rounds, because a size gets its copy when it is drawn for the second time.
    drawAll(4);
    drawAll(4);
    EXPECT_EQ(r->ScaledCopyCount(), 2u) << "copies past the budget are not made";
    EXPECT_LE(r->ScaledCopyBytes(), 2 * copyBytes + copyBytes / 2);
    // The frames after, only the last two are drawn: the unused copies give way to them.
    drawAll(2);
    // Textures 2 and 3 had no room before. Over these frames the copies of 0 and 1 go unused long
    // enough to be released, and the two drawn here take their place.
    for (int frame = 0; frame < 40; ++frame) {
        r->BeginFrame(0, 0, 0);
        FillRect(*r, textures[2], 0, 0, 40, 40, 255, 255, 255, 255);
        FillRect(*r, textures[3], 40, 0, 40, 40, 255, 255, 255, 255);
        r->EndFrame();
    }
    EXPECT_EQ(r->ScaledCopyCount(), 2u);
    EXPECT_EQ(r->ScaledCopyBytes(), 2 * copyBytes);
    textures[2].reset();
    r->BeginFrame(0, 0, 0);
    r->EndFrame();
    EXPECT_EQ(r->ScaledCopyCount(), 1u) << "a dead texture's copy goes with its upload";
    // 3200 bytes is less than one copy, and no frame is drawn before the check, so the call itself
    // must evict.
    r->SetScaledCopyBudget(copyBytes / 2);
    EXPECT_EQ(r->ScaledCopyBytes(), 0u) << "a smaller budget evicts at once";
}

TEST(SdlRendererTest, TheClearIsSkippedOnlyUnderAnOpaquePictureCoveringTheScreen) {
    auto r = Headless(32, 16);
    ASSERT_TRUE(r);
    auto opaque = std::make_shared<Texture>(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
    struct Case {
        const char* name;
        std::optional<PixelRect> clip;
        uint8_t tintAlpha;
        bool clearShows;
    };
    const Case cases[] = {
        {"opaque over everything", std::nullopt, 255, false},
        {"clipped to the left half", PixelRect{0, 0, 16, 16}, 255, true},
        {"drawn half transparent", std::nullopt, 128, true},
    };
    for (const Case& c : cases) {
        // A green frame first, so a skipped clear would leave green behind.
        r->BeginFrame(0, 255, 0);
        r->EndFrame();
        r->BeginFrame(255, 0, 0);
        r->SetClip(c.clip);
        // Reaches 4 pixels past the 32 x 16 screen on each side, so it covers the screen unless
        // clipped. Its tint has no green, so green at the sample point can come only from the
        // previous frame.
        FillRect(*r, opaque, -4, -4, 40, 24, 0, 0, 255, c.tintAlpha);
        r->SetClip(std::nullopt);
        r->EndFrame();
        auto shot = r->ReadPixels();
        EXPECT_EQ(PixelAt(*shot, 24, 8).g, 0) << c.name << ": nothing of the last frame is left";
        // (24, 8) is outside the left-half clip and shows full red there; under the half
        // transparent picture about 127 of the red remains, hence the limit of 100.
        EXPECT_EQ(PixelAt(*shot, 24, 8).r > 100, c.clearShows) << c.name;
    }
}
