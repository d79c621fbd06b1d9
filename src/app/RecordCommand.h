#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace Engine {
class Display;
}

namespace Quillet::Recorder {
class SoundTrack;
}

namespace Quillet::App {

class Session;

// --record-tutorial: the --play run, played by the game's autoplayer and filmed from the end of its
// countdown into the game's tutorial clips; `sound` is the track the session's sound backend writes
// into. Returns the exit code.
int RunRecord(Session& session, Engine::Display& display, const ProgramOptions& options,
              std::shared_ptr<Recorder::SoundTrack> sound);

}
