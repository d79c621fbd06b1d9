#pragma once

#include "app/CommandLine.h"

namespace Engine {
class Application;
class Assets;
class Display;
class KeyValueStore;
}

namespace Quillet::App {

// --play: one game run through the game service, played by the child or (--autoplay) by the autoplayer.
// Prints "score: N" as its last line; returns the exit code.
int RunPlay(Engine::Application& app, Engine::Display& display, Engine::KeyValueStore& store, Engine::Assets& assets,
            const ProgramOptions& options, bool headless);

}
