#include "app/Gallery.h"
#include "app/PlayCommand.h"
#include "app/Program.h"
#include "app/Session.h"
#include "engine/assets/Texture.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"
#include "games/registry/GameRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Texture;

fs::path Folder(const std::string& name) {
    return fs::temp_directory_path() / ("quillet_screen_identity_" + std::to_string(getpid()) + "_" + name);
}

// Empty when both pictures have the same size and pixels, else where they first differ.
std::string Difference(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "the sizes differ";
    const auto& p = a.Pixels();
    const auto& q = b.Pixels();
    size_t differing = 0;
    size_t first = 0;
    for (size_t i = 0; i < p.size(); i += 4) {
        if (p[i] != q[i] || p[i + 1] != q[i + 1] || p[i + 2] != q[i + 2] || p[i + 3] != q[i + 3]) {
            if (differing++ == 0) first = i / 4;
        }
    }
    if (differing == 0) return "";
    return std::to_string(differing) + " pixels differ, the first at x " + std::to_string(first % size_t(a.Width())) +
           ", y " + std::to_string(first / size_t(a.Width()));
}

std::unique_ptr<Engine::SdlRenderer> Screen(bool fastPaths) {
    Engine::SdlRendererOptions options;
    options.headless = true;
    options.fastPaths = fastPaths;
    return Engine::SdlRenderer::Create(options);
}

// The word grid's start screen of a seeded autoplayed run, as the run's start screenshot.
std::shared_ptr<Texture> WordGridStart(bool fastPaths) {
    const fs::path folder = Folder(fastPaths ? "fast" : "plain");
    fs::remove_all(folder);
    Engine::ApplicationOptions options = Engine::ApplicationOptions::Headless();
    options.randomSeed = 7;
    Engine::Application app(options);
    Quillet::App::Session session(app, {});
    auto renderer = Screen(fastPaths);
    Engine::Display display(app, *renderer);
    Engine::InputSystem input(app);
    const auto& games = Quillet::Games::GameRegistry::BuiltIn();
    session.RegisterGames(games);
    Quillet::App::PlayRequest request;
    request.gameId = "Game_WordGrid";
    request.autoplay = true;
    request.seconds = 3.0;
    request.outDir = folder.string();
    EXPECT_EQ(Quillet::App::PlayGame(session, &display, games, request).error, "");
    auto shot = Texture::LoadFile(folder / "01_start.png", "start");
    fs::remove_all(folder);
    return shot;
}

// The widget gallery after 30 frames, its panels and buttons settled.
std::shared_ptr<Texture> Gallery(bool fastPaths) {
    Engine::Application app(Engine::ApplicationOptions::Headless());
    auto renderer = Screen(fastPaths);
    Engine::Display display(app, *renderer);
    Engine::InputSystem input(app);
    Quillet::App::RegisterGallery(app.Scenes());
    app.Scenes().LoadScene(Quillet::App::GALLERY_SCENE);
    for (int i = 0; i < 30; ++i) app.Step();
    return renderer->ReadPixels();
}

struct Scene {
    const char* name;
    std::function<std::shared_ptr<Texture>(bool)> draw;
};

class FastPaths : public testing::TestWithParam<Scene> {};

// Cached scaled copies, unblended opaque copies, the skipped clear and the native pixel format must not
// change a single pixel of what the plain way of drawing shows.
TEST_P(FastPaths, DrawWhatThePlainWayDraws) {
    Engine::LogCapture log;
    auto plain = GetParam().draw(false);
    auto fast = GetParam().draw(true);
    ASSERT_TRUE(plain && fast);
    EXPECT_EQ(Difference(*fast, *plain), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, FastPaths,
                         testing::Values(Scene{"WordGridStart", WordGridStart}, Scene{"Gallery", Gallery}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain way is the renderer as it was before the fast paths: the gallery drawn by that renderer is the
// fixture, and the program draws it the same today.
TEST(ScreenIdentity, TheGalleryIsDrawnAsBeforeTheFastPaths) {
    const fs::path folder = Folder("program");
    fs::remove_all(folder);
    Engine::LogCapture log;
    Quillet::App::ProgramOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = (folder / "data").string();
    options.assetsDir = QUILLET_ASSETS_DIR;
    options.gallery = true;
    options.frames = 30;
    options.screenshot = (folder / "gallery.png").string();
    ASSERT_EQ(Quillet::App::RunProgram(options), 0);
    auto drawn = Texture::LoadFile(options.screenshot, "drawn");
    auto reference = Texture::LoadFile(fs::path(QUILLET_TEST_FIXTURES) / "screens" / "gallery.png", "reference");
    ASSERT_TRUE(drawn && reference);
    EXPECT_EQ(Difference(*drawn, *reference), "");
    EXPECT_EQ(Difference(*Gallery(false), *reference), "") << "the plain way draws as the renderer did before";
    fs::remove_all(folder);
}

}  // namespace
