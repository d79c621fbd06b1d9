#pragma once

#include "app/CommandLine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace Engine {
class Display;
}

namespace Quillet::Games {
class GameRegistry;
}

namespace Quillet::App {

class Session;

struct PlayRequest {
    std::string gameId;
    int grade = 1;
    int difficulty = 1;
    // The game's autoplayer plays the run instead of the child.
    bool autoplay = false;
    // Seconds of game time to play; none plays until the run ends (or the window closes).
    std::optional<double> seconds;
    // Where screenshots go; empty takes none.
    std::string outDir;
    // Asked before every frame once play has begun; the run ends when it answers false.
    std::function<bool()> keepPlaying;
    // A child at the window leaves the result screen itself: the run waits for that, however long it takes.
    // An autoplayed run always leaves it (through home, with a name typed); any other shows it for a moment.
    bool childLeavesResult = false;
};

struct PlayResult {
    bool started = false;
    std::int32_t score = 0;
    double gameSeconds = 0.0;
    // Empty when the run went as asked. An error logged while it runs ends the run and is reported here.
    std::string error;
};

// One game run of a registered game through the session, played by the child or its autoplayer. A run
// played for a set time leaves its game scene loaded, so callers can look at it; a run played to its end
// reaches the result screen.
PlayResult PlayGame(Session& session, Engine::Display* display, const Games::GameRegistry& games,
                    const PlayRequest& request);

// --play: registers the built-in games and plays one run. Prints "score: N" as its last line; returns
// the exit code.
int RunPlay(Session& session, Engine::Display& display, const ProgramOptions& options, bool headless);

// --list-games: each built-in game with the title and the grades the catalogue gives it.
void PrintGameList(const Games::GameRegistry& games, Session& session, std::ostream& out);

}
