/*
 * Times whole frames of a synthetic canvas, a single large rotated quad, and text layout with and
 * without the cache. The two frame benchmarks build the same scene and differ in the renderer
 * behind the display, so the gap between them is roughly the cost of producing pixels. The quad
 * benchmark talks to the renderer directly, without application or scene. The two text benchmarks
 * share one settings object builder, which keeps their figures comparable.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

std::shared_ptr<const Sprite> PanelSprite() {
    // 32 * 32 pixels of 4 bytes, all 255, give an opaque white square. The borders of 8 leave a 16
    // x 16 middle for the nine-slice to stretch.
    std::vector<uint8_t> pixels(32 * 32 * 4, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(32, 32, std::move(pixels), "panel");
    sprite->rect = Rect(0, 0, 32, 32);
    sprite->border = SpriteBorder{8, 8, 8, 8};
    return sprite;
}

GameObject* Placed(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& t = go->transform();
    // With both anchors on the same point the size delta is the size itself, and the position does
    // not depend on how large the parent is.
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetAnchoredPosition({x, y});
    t.SetSizeDelta({w, h});
    return go;
}

// 500 images (plain, sprite, nine-slice, some turned) and 100 labels spread over a 1920 x 1080 canvas.
void BuildScene() {
    auto sprite = PanelSprite();
    GameObject* root = GameObject::Create("Canvas");
    // The root does the opposite of Placed: its anchors span the whole parent and a zero size
    // delta adds nothing, so it fills the canvas.
    root->transform().SetAnchorMin({0, 0});
    root->transform().SetAnchorMax({1, 1});
    root->transform().SetSizeDelta({0, 0});
    for (int i = 0; i < 500; ++i) {
        // Fixed strides with a remainder scatter the images without random numbers, so each run
        // draws the same scene. Image 19 gets x = 1843 % 1800 + 60 = 103 and y = 1007 % 1000 + 40
        // = 47.
        float x = float((i * 97) % 1800) + 60.0f;
        float y = float((i * 53) % 1000) + 40.0f;
        Image* image = Placed("image", root, x, y, 80, 60)->AddComponent<Image>();
        image->SetColor(Color(float(i % 7) / 7.0f, float(i % 5) / 5.0f, 0.6f, 0.9f));
        // The remainder by 3 picks the kind: 0 stays a plain colour, 1 shows the sprite, 2 shows
        // it nine-sliced.
        if (i % 3 != 0) image->SetSprite(sprite);
        if (i % 3 == 2) image->SetType(Image::Type::Sliced);
        // Every tenth image is turned by i % 45 degrees: image 50 by 5, while multiples of 90 such
        // as image 90 stay upright.
        if (i % 10 == 0) image->transform().SetLocalEulerAngles({0, 0, float(i % 45)});
    }
    for (int i = 0; i < 100; ++i) {
        Text* text = Placed("text", root, float((i * 131) % 1700) + 100.0f, float((i * 71) % 1000) + 40.0f, 300, 60)
                         ->AddComponent<Text>();
        // The number makes each label's text different, so no two labels can share one layout.
        text->SetText("Wort " + std::to_string(i) + ": Bär, Öl, Straße");
        text->SetFontSize(28);
    }
}

}  // namespace

// One frame (update, layout and drawing) with pixels at 1280 x 720.
static void BM_FrameSoftwarePixels(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Application app(ApplicationOptions::Headless());
    SdlRendererOptions options;
    options.headless = true;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Create(options);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    // The display refers to both the application and the renderer, so it is declared after them
    // and destroyed first.
    Display display(app, *renderer);
    BuildScene();
    // One untimed frame takes the work of the first layout and drawing out of the measurement.
    app.Step();
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameSoftwarePixels)->Unit(benchmark::kMillisecond);

// The same frame without pixels: the engine's own share (hierarchy walks, layout pass, meshes).
static void BM_FrameNullRenderer(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Application app(ApplicationOptions::Headless());
    // Same size as the frame with pixels, so the layout works on equal dimensions.
    NullRenderer renderer({1280, 720});
    Display display(app, renderer);
    BuildScene();
    app.Step();
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

// A full-screen picture turned by a degree, as a shaking or tilting background is: the renderer cuts such
// large textured triangles into pieces the software rasteriser can take.
static void BM_TurnedFullScreenPicture(benchmark::State& state) {
    SdlRendererOptions options;
    options.headless = true;
    auto renderer = SdlRenderer::Create(options);
    // About 8.3 MB of pixel data, built once outside the loop so that filling it is not timed.
    auto picture = std::make_shared<const Texture>(1920, 1080, std::vector<uint8_t>(size_t(1920) * 1080 * 4, 200));
    // Cosine and sine of one degree.
    const float c = 0.99985f, s = 0.01745f;
    RenderVertex corners[4];
    const float local[4][2] = {{-640, -360}, {640, -360}, {640, 360}, {-640, 360}};
    for (int k = 0; k < 4; ++k) {
        // Each corner is rotated about the origin and then moved to the frame's centre (640, 360).
        // The first one, (-640, -360), lands near (6.4, -11.1), slightly outside the frame. The
        // sign of the unrotated coordinate picks texture coordinate 0 or 1.
        corners[k] = {640 + local[k][0] * c - local[k][1] * s,
                      360 + local[k][0] * s + local[k][1] * c,
                      255,
                      255,
                      255,
                      255,
                      local[k][0] > 0 ? 1.0f : 0.0f,
                      local[k][1] > 0 ? 1.0f : 0.0f};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        renderer->BeginFrame(0, 0, 0);
        renderer->DrawTriangles(picture, corners, 4, indices, 6);
        renderer->EndFrame();
    }
}
BENCHMARK(BM_TurnedFullScreenPicture)->Unit(benchmark::kMillisecond);

// One line of a game's instructions, with a coloured word.
static TextLayoutSettings InstructionLine() {
    TextLayoutSettings settings;
    settings.text = "Finde das Wort <color=#E53935>Bär</color> im Gitter.";
    settings.pixelSize = 32;
    settings.width = 600;
    settings.height = 80;
    return settings;
}

// A label asking the cache for the layout it already has.
static void BM_TextCacheHit(benchmark::State& state) {
    const TextLayoutSettings settings = InstructionLine();
    // This first request puts the layout into the cache; without it the first timed request would
    // include a full layout.
    TextCache::Instance().Get(settings);
    for (auto _ : state) benchmark::DoNotOptimize(TextCache::Instance().Get(settings));
}
BENCHMARK(BM_TextCacheHit);

// For comparison: laying the same text out again (what a hit saves).
static void BM_TextLayoutMiss(benchmark::State& state) {
    const TextLayoutSettings settings = InstructionLine();
    // LayoutText is called directly, so no earlier result is reused.
    for (auto _ : state) benchmark::DoNotOptimize(LayoutText(settings));
}
BENCHMARK(BM_TextLayoutMiss);
