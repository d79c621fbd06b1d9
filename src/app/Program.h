#pragma once

#include "app/CommandLine.h"

namespace Quillet::App {

// The whole program for parsed options: window or headless screen, input, audio, the first scene and
// the frame loop (or a fixed number of frames, or the demo). Returns the process exit code.
int RunProgram(const ProgramOptions& options);

}
