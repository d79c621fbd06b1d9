#include "app/Program.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Headless with nothing else asked for, the program walks the app through the real input path and ends
// (it must not loop on a screen nobody sees): every screen reached, a short word grid run played.
TEST(Program, HeadlessWithoutFramesWalksTheAppAndEnds) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_program_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Engine::LogCapture log;
    Quillet::App::ProgramOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.assetsDir = QUILLET_ASSETS_DIR;
    options.outDir = (folder / "out").string();
    // Half the frames of the default rate: the walk is long, and the sanitizer build runs it too.
    options.frameRate = 30;
    EXPECT_EQ(Quillet::App::RunProgram(options), 0);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
    for (const char* shot : {"01_intro.png", "02_grade_selection.png", "04_game_selection.png",
                             "06_difficulty_dialog.png", "07_game_run.png", "07_pause_menu.png", "08_back_to_games.png",
                             "09_help.png", "10_about.png", "14_close_app.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "out" / shot)) << shot;
    std::filesystem::remove_all(folder);
}

}
