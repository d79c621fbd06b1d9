/*
 * Drives a run that has already been set up, frame by frame, and takes screenshots on the way.
 * DriveRun learns about the game only through the callbacks of RunWatch: it waits for started,
 * steps until over, a time limit or keepPlaying ends the run, then lets the result show.
 * FramesUntil does the waiting before and after play, and Screenshots the saving.
 */
#include "autoplay/RunDriver.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Display.h"

#include <filesystem>

namespace Quillet::Autoplay {

namespace {

// Real seconds the countdown may take before the run counts as stuck.
constexpr double START_LIMIT = 30.0;
// Real seconds the final score stays on screen when the time is up.
constexpr double RESULT_SHOW_TIME = 4.0;
// The start shot waits until the game's first set-up has slid in.
constexpr double START_SHOT_AT = 1.0;

// Frames until pred() holds, the program quits or `limit` real seconds have passed.
bool FramesUntil(Engine::Application& app, const std::function<bool()>& pred, double limit) {
    const double end = Engine::Time::realtimeSinceStartup() + limit;
    // The condition is tested before each frame, so one that already holds costs no frame and
    // succeeds even with a limit of zero.
    while (!pred()) {
        if (app.isQuitting() || Engine::Time::realtimeSinceStartup() >= end) return false;
        app.PacedStep();
    }
    return true;
}

class Screenshots {
public:
    Screenshots(Engine::Display* display, const std::string& outDir) : _display(display), _dir(outDir) {
        // The error code overload keeps a failure from throwing; a folder that can't be written
        // shows up later, when Take fails.
        if (_display && !_dir.empty()) std::filesystem::create_directories(_dir, _error);
    }
    bool Take(const std::string& name) {
        // Having no display or no folder counts as success, so a run without pictures reports no
        // screenshot error.
        if (!_display || _dir.empty()) return true;
        const std::string file = (_dir / (name + ".png")).string();
        if (_display->SaveScreenshot(file)) {
            Engine::Log::Info("autoplay: wrote {0}", file);
            return true;
        }
        Engine::Log::Error("autoplay: could not write {0}", file);
        return false;
    }

private:
    Engine::Display* _display;
    std::filesystem::path _dir;
    std::error_code _error;
};

}

DriveResult DriveRun(Engine::Application& app, Engine::Display* display, const RunWatch& watch,
                     const DriveOptions& options) {
    DriveResult result;
    Screenshots shots(display, options.outDir);
    if (!FramesUntil(app, watch.started, START_LIMIT)) {
        result.error = "the run did not start";
        return result;
    }
    result.started = true;
    bool shotsOk = true;
    bool startTaken = false;
    bool midTaken = false;
    while (!app.isQuitting() && !watch.over()) {
        // With seconds at 10, the start shot comes on the first frame at or past 1 game second,
        // the middle one at or past 5, and the loop ends at or past 10.
        if (options.seconds && result.gameSeconds >= *options.seconds) break;
        if (options.keepPlaying && !options.keepPlaying()) break;
        app.PacedStep();
        result.gameSeconds += Engine::Time::deltaTime();
        if (!startTaken && result.gameSeconds >= START_SHOT_AT) {
            // Take stands left of the &&, so it still runs after an earlier shot has failed.
            shotsOk = shots.Take("01_start") && shotsOk;
            startTaken = true;
        }
        if (options.seconds && !midTaken && result.gameSeconds >= *options.seconds * 0.5) {
            shotsOk = shots.Take("02_mid") && shotsOk;
            midTaken = true;
        }
    }
    // A run with a set number of seconds skips the result phase, even if the game ended first.
    if (watch.over() && !options.seconds) {
        if (watch.resultLeft) {
            std::vector<bool> taken(watch.resultShots.size(), false);
            const bool left = FramesUntil(
                app,
                [&] {
                    for (std::size_t i = 0; i < taken.size(); ++i) {
                        // Each result shot has its own condition, which is asked until it first
                        // holds; the shot is then marked as taken, even if saving failed.
                        if (taken[i] || !watch.resultShots[i].second()) continue;
                        shotsOk = shots.Take("03_" + watch.resultShots[i].first) && shotsOk;
                        taken[i] = true;
                    }
                    // Asked after the shots, so one that becomes due in the same call is still
                    // taken.
                    return watch.resultLeft();
                },
                options.resultLimit);
            // Quitting also makes FramesUntil return false, but that is no error.
            if (!left && !app.isQuitting()) result.error = "the result screen was not left";
        } else {
            // Nobody leaves it: it shows for a moment before the program ends.
            const double until = Engine::Time::realtimeSinceStartup() + RESULT_SHOW_TIME;
            // The condition ends the wait after 4 seconds; the limit of 5 lies beyond it and is
            // only a backstop.
            FramesUntil(
                app, [until] { return Engine::Time::realtimeSinceStartup() >= until; }, RESULT_SHOW_TIME + 1.0);
        }
    }
    shotsOk = shots.Take("03_end") && shotsOk;
    if (!shotsOk) result.error = "a screenshot could not be written";
    return result;
}

}
