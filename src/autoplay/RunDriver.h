#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Application;
class Display;
}

namespace Quillet::Autoplay {

struct DriveOptions {
    // Seconds of game time to play; none plays until the run ends (or the program quits).
    std::optional<double> seconds;
    // Where screenshots go at the start, in the middle and at the end; empty (or no display) takes none.
    std::string outDir;
    // Asked before every frame once play has begun; the run ends when it answers false.
    std::function<bool()> keepPlaying;
    // Real seconds the result screen may stay up before the run counts as stuck (when it is to be left).
    double resultLimit = 60.0;
};

// What the driver watches of a started run.
struct RunWatch {
    // The countdown has ended and play has begun.
    std::function<bool()> started;
    // The game has no time left.
    std::function<bool()> over;
    // The result screen has been left. Empty when nobody will leave it: the result then shows for a moment.
    std::function<bool()> resultLeft;
    // Pictures of the result screen, each taken (named "03_" + its name) the first time its moment comes.
    std::vector<std::pair<std::string, std::function<bool()>>> resultShots;
};

struct DriveResult {
    bool started = false;
    double gameSeconds = 0.0;
    // Empty when the run went as asked.
    std::string error;
};

// Drives the frames of a run that has been started: waits for the countdown, plays for the asked game
// time or until the run is over (then, when nobody set a time, until the result screen is left, or for a
// moment when nobody leaves it), and takes the screenshots. It knows nothing of the services; who plays is whatever component joined the scene.
DriveResult DriveRun(Engine::Application& app, Engine::Display* display, const RunWatch& watch,
                     const DriveOptions& options);

}
