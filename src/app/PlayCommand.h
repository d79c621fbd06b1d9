#pragma once

#include "app/CommandLine.h"

namespace Engine {
class Application;
class Assets;
class Display;
class KeyValueStore;
}

namespace Quillet::Autoplay {
class PlayerRegistry;
}

namespace Quillet::App {

// The scenes of the games and their autoplayers.
void RegisterGames(Engine::Application& app, Engine::Assets& assets, Autoplay::PlayerRegistry& players);

// --play: one game run through the game service, played by the child or (--autoplay) by the autoplayer.
// Prints "score: N" as its last line; returns the exit code.
int RunPlay(Engine::Application& app, Engine::Display& display, Engine::KeyValueStore& store, Engine::Assets& assets,
            const ProgramOptions& options, bool headless);

}
