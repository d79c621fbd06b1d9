#include <benchmark/benchmark.h>

#include <memory>

#include "app/Gallery.h"
#include "app/PlayCommand.h"
#include "app/Session.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FrameChangeFilter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"
#include "games/registry/GameRegistry.h"
#include "games/wordgrid/WordGridScene.h"

using namespace Engine;

namespace {

ApplicationOptions Quiet() {
    ApplicationOptions options = ApplicationOptions::Headless();
    options.minimumLogLevel = LogLevel::Error;
    return options;
}

std::unique_ptr<SdlRenderer> HeadlessScreen(int width, int height) {
    SdlRendererOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    return SdlRenderer::Create(options);
}

// One frame of a word grid run just after the first grid slid in: the full screen as a child sees it,
// background, tiles, panels, labels and bubbles all drawn.
void WordGridFrame(benchmark::State& state, int width, int height) {
    Application app(Quiet());
    Quillet::App::Session session(app, {});
    auto renderer = HeadlessScreen(width, height);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    Display display(app, *renderer);
    InputSystem input(app);
    const auto& games = Quillet::Games::GameRegistry::BuiltIn();
    session.RegisterGames(games);
    Quillet::App::PlayRequest request;
    request.gameId = Quillet::Games::WordGrid::SCENE_NAME;
    request.seconds = 1.0;
    if (!Quillet::App::PlayGame(session, &display, games, request).error.empty()) {
        state.SkipWithError("the word grid did not start");
        return;
    }
    for (auto _ : state) app.Step();
}

void BM_WordGridFrame720p(benchmark::State& state) { WordGridFrame(state, 1280, 720); }
BENCHMARK(BM_WordGridFrame720p)->Unit(benchmark::kMillisecond);

void BM_WordGridFrame1080p(benchmark::State& state) { WordGridFrame(state, 1920, 1080); }
BENCHMARK(BM_WordGridFrame1080p)->Unit(benchmark::kMillisecond);

// A frame of the widget gallery after it settled, where nothing moves between frames, as a window runs it: the
// frame is laid out and its draws recorded, but not drawn again.
void BM_StillGalleryFrame(benchmark::State& state) {
    Application app(Quiet());
    InputSystem input(app);
    auto renderer = HeadlessScreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    FrameChangeFilter changes(*renderer);
    Display display(app, changes);
    Quillet::App::RegisterGallery(app.Scenes());
    app.Scenes().LoadScene(Quillet::App::GALLERY_SCENE);
    for (int i = 0; i < 120; ++i) app.Step();
    const uint64_t presented = changes.FramesPresented();
    for (auto _ : state) app.Step();
    state.counters["presented"] = double(changes.FramesPresented() - presented);
}
BENCHMARK(BM_StillGalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
