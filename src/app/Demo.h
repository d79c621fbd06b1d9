#pragma once

#include <string>

namespace Engine {
class Display;
}

namespace Quillet::App {

class Session;

// Walks the app the session started, tapping through the real input path: intro, grade selection, the
// carousel, the difficulty dialog, a short autoplayed word grid run and back, the highscores, help, about
// and the close-app dialog. Writes a screenshot of every screen into `outDir`, named by screen. False (logged)
// when a step did not reach its screen or a screenshot could not be written.
bool RunDemo(Session& session, Engine::Display& display, const std::string& outDir);

}
