#pragma once

#include <string>

namespace Engine {
class Application;
class Display;
}

namespace Quillet::App {

// Plays the gallery with simulated input and writes a screenshot of each step into `outDir`.
// False when a screenshot could not be written.
bool RunDemo(Engine::Application& app, Engine::Display& display, const std::string& outDir);

}
