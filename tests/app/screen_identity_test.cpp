#include "app/Program.h"
#include "engine/assets/Texture.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The references were drawn by the renderer before its fast paths (cached scaled copies, unblended
// opaque copies, native pixel format) existed: those must not change a single pixel. When the word grid's
// grade-1 content changes the start screen does too; its reference is then the 01_start.png of
// `quillet --play Game_WordGrid --autoplay --headless --seconds 3 --seed 7 --out DIR` from a build whose
// renderer is unchanged.
struct Screen {
    const char* reference;
    const char* play;  // empty: the widget gallery
    const char* shot;
};

class ScreenIdentity : public testing::TestWithParam<Screen> {};

fs::path Folder() { return fs::temp_directory_path() / ("quillet_screen_identity_" + std::to_string(getpid())); }

TEST_P(ScreenIdentity, MatchesTheReferencePixelForPixel) {
    const Screen& screen = GetParam();
    const fs::path folder = Folder();
    fs::remove_all(folder);
    Engine::LogCapture log;
    Quillet::App::ProgramOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = (folder / "data").string();
    options.assetsDir = QUILLET_ASSETS_DIR;
    options.outDir = folder.string();
    if (*screen.play) {
        options.play = screen.play;
        options.autoplay = true;
        options.seconds = 3.0;
    } else {
        options.frames = 30;
        options.screenshot = (folder / screen.shot).string();
    }
    ASSERT_EQ(Quillet::App::RunProgram(options), 0);

    auto drawn = Engine::Texture::LoadFile(folder / screen.shot, "drawn");
    auto reference = Engine::Texture::LoadFile(fs::path(QUILLET_TEST_FIXTURES) / "screens" / screen.reference, "ref");
    ASSERT_TRUE(drawn && reference);
    ASSERT_EQ(drawn->Width(), reference->Width());
    ASSERT_EQ(drawn->Height(), reference->Height());
    const auto& a = drawn->Pixels();
    const auto& b = reference->Pixels();
    size_t differing = 0;
    size_t first = a.size();
    for (size_t i = 0; i < a.size(); i += 4) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) {
            if (differing++ == 0) first = i / 4;
        }
    }
    EXPECT_EQ(differing, 0u) << "first at x " << first % size_t(drawn->Width()) << ", y "
                             << first / size_t(drawn->Width());
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenIdentity,
                         testing::Values(Screen{"wordgrid_start.png", "Game_WordGrid", "01_start.png"},
                                         Screen{"gallery.png", "", "gallery.png"}),
                         [](const auto& info) { return std::string(*info.param.play ? "WordGridStart" : "Gallery"); });

}  // namespace
