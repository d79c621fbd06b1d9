/*
 * Checks the command line parser by feeding it argument lists and reading back the options and the
 * error text. An empty error means the line was accepted, so the tests for good input look at it
 * before they trust the options, and the test for bad input asks only that it is not empty. The
 * pairs of accepted and rejected values mark the limits of the numeric options.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Quillet::App::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    // Mixes both spellings, a value as the next argument and a value after an equals sign, as in
    // --fps=30 and --assets=/a. Flags such as --headless take no value, so the argument after them
    // is read as the next option.
    auto line = ParseCommandLine({"--window", "800x600",      "--fullscreen", "--headless", "--fps=30", "--frames",
                                  "5",        "--screenshot", "shot.png",     "--data-dir", "/tmp/q",   "--assets=/a",
                                  "--seed",   "42",           "--log-level",  "warning",    "--demo",   "--out",
                                  "demo",     "--renderer",   "software"});
    ASSERT_EQ(line.error, "");
    const auto& o = line.options;
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frameRate, 30);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.logLevel, Engine::LogLevel::Warning);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.outDir, "demo");
    EXPECT_EQ(o.renderer, Engine::RendererKind::Software);
    // The renderer names are lower case; GL in capitals is among the rejected lines below. Without
    // the option the choice stays Automatic.
    EXPECT_EQ(ParseCommandLine({"--renderer=gl"}).options.renderer, Engine::RendererKind::Gl);
    EXPECT_EQ(ParseCommandLine({}).options.renderer, Engine::RendererKind::Automatic);
}

TEST(CommandLine, ReadsTheRecordingOptions) {
    auto line = ParseCommandLine(
        {"--play", "Game_WordGrid", "--record-tutorial", "out/WordGrid", "--caption", "Findest du alle Wörter?"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.recordTutorial, "out/WordGrid");
    EXPECT_EQ(line.options.caption, "Findest du alle Wörter?");
    // An empty output path is an error, not the same as leaving the option out.
    EXPECT_NE(ParseCommandLine({"--record-tutorial", ""}).error, "");
}

TEST(CommandLine, ScreenshotWithoutFramesTakesTheFirstFrame) {
    auto line = ParseCommandLine({"--screenshot", "a.png"});
    // A screenshot needs a frame to show, so the count becomes 1. Without a screenshot it stays
    // unset, which differs from 0, a value the parser refuses.
    EXPECT_EQ(line.options.frames, 1);
    EXPECT_FALSE(ParseCommandLine({}).options.frames.has_value());
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
    // Each entry is refused for a reason of its own: a missing height, a zero width, a side above
    // 8192, a number out of range, a missing value, --play combined with a frame count or a
    // screenshot, an unknown name, or a value given to a flag.
    const std::vector<std::vector<std::string>> bad = {{"--window", "800"},
                                                       {"--window", "0x600"},
                                                       {"--window", "30000x30000"},
                                                       {"--window", "1280x8193"},
                                                       {"--fps", "fast"},
                                                       {"--fps", "100000"},
                                                       {"--frames", "0"},
                                                       {"--frames"},
                                                       {"--play", "Game_WordGrid", "--frames", "10"},
                                                       {"--play=Game_WordGrid", "--screenshot", "a.png"},
                                                       {"--log-level", "loud"},
                                                       {"--renderer", "vulkan"},
                                                       {"--renderer", "GL"},
                                                       {"--seed", "-1"},
                                                       {"--colour"},
                                                       {"--demo=yes"}};
    for (const auto& args : bad) EXPECT_NE(ParseCommandLine(args).error, "") << args[0] << " " << args.back();
    // The largest accepted values: 8192 passes where 8193 above does not, and 1000 frames a second
    // are still allowed.
    EXPECT_EQ(ParseCommandLine({"--window", "8192x8192", "--fps", "1000"}).error, "");
}

}
