#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace Engine {
class Application;
class Assets;
class Display;
class KeyValueStore;
}

namespace Quillet::Recorder {
class SoundTrack;
}

namespace Quillet::App {

// --record-tutorial: the --play run, played by the autoplayer and filmed from the end of its countdown
// into the game's tutorial clips; `sound` is the track the program's audio manager writes into.
// Returns the exit code.
int RunRecord(Engine::Application& app, Engine::Display& display, Engine::KeyValueStore& store, Engine::Assets& assets,
              const ProgramOptions& options, std::shared_ptr<Recorder::SoundTrack> sound);

}
