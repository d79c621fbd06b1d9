#include "app/Program.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Headless with nothing else asked for, the program plays the demo and ends; it must not loop on a screen
// nobody sees.
TEST(Program, HeadlessWithoutFramesPlaysTheDemoAndEnds)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_program_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Engine::LogCapture log;
    Quillet::App::ProgramOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.assetsDir = QUILLET_ASSETS_DIR;
    options.outDir = (folder / "out").string();
    EXPECT_EQ(Quillet::App::RunProgram(options), 0);
    for (const char* shot : {"01_gallery.png", "02_gallery_used.png", "03_button_pressed.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "out" / shot)) << shot;
    std::filesystem::remove_all(folder);
}

}
