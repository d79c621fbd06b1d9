#pragma once

#include "engine/core/LogLevel.h"
#include "engine/render/RendererChoice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::App {

struct ProgramOptions {
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Pixels without a display: the software renderer on the dummy video driver.
    bool headless = false;
    int frameRate = 60;
    Engine::RendererKind renderer = Engine::RendererKind::Automatic;
    // Frames to run before the screenshot is taken and the program ends; none runs until closed.
    std::optional<int> frames;
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    std::optional<std::uint64_t> seed;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;
    bool demo = false;
    // The widget gallery instead of the app.
    bool gallery = false;
    // A game run of the catalogue id started straight away, as the difficulty dialog would start it.
    std::string play;
    int grade = 1;
    int difficulty = 1;
    bool autoplay = false;
    // Seconds of game time the run lasts; none runs it to its end.
    std::optional<double> seconds;
    std::string outDir = "out/demo";
    // Prints each playable game with its title and grades, then ends.
    bool listGames = false;
    // Records the run's tutorial clips to this path plus ".mp4" and "_short.mp4" (with their .srt).
    std::string recordTutorial;
    // The instruction the recorded tutorial shows as its caption.
    std::string caption;
    bool help = false;
};

struct CommandLine {
    ProgramOptions options;
    // Empty when the arguments were understood.
    std::string error;
};

// Reads the program's arguments (without the program name); "--name value" and "--name=value" both work.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}
