#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Application;
class Assets;
class Display;
class KeyValueStore;
}

namespace Quillet::Autoplay {

class PlayerRegistry;

struct RunOptions {
    std::string gameId;
    int grade = 1;
    int difficulty = 1;
    // An autoplayer plays the run instead of the child.
    bool autoplay = false;
    // Seconds of game time to play; none plays until the run ends (or the window closes).
    std::optional<double> seconds;
    // Where screenshots go at the start, in the middle and at the end; empty takes none.
    std::string outDir;
    // Asked before every frame once the countdown is over; the run ends when it answers false.
    std::function<bool()> keepPlaying;
};

struct RunResult {
    bool started = false;
    std::int32_t score = 0;
    double gameSeconds = 0.0;
    // Empty when the run went as asked.
    std::string error;
};

// Plays game runs through the game service, the way the difficulty dialog starts them: the grade's
// catalogue record gets the difficulty and the theme, its scene is loaded, the countdown runs and the game
// starts. It owns the services of the run; the game scene stays loaded after Play, so callers can look at
// it. Destroy it before the application.
class GameRun {
public:
    GameRun(Engine::Application& app, Engine::KeyValueStore& store, Engine::Assets& assets);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    RunResult Play(Engine::Display* display, const PlayerRegistry& players, const RunOptions& options);

private:
    struct Services;
    Engine::Application& _app;
    std::unique_ptr<Services> _services;
};

}
