/*
 * Films an autoplayed game run into two tutorial clips of different length. RunRecord registers
 * the games, creates the recorder and hands PlayGame a request whose keepPlaying callback both
 * starts the recording and ends the run. Errors from playing and from finishing the clips meet in
 * result.error, which decides the exit code.
 */
#include "app/RecordCommand.h"

#include <iostream>

#include "app/PlayCommand.h"
#include "app/Session.h"
#include "games/registry/GameRegistry.h"
#include "recorder/SoundTrack.h"
#include "recorder/TutorialRecorder.h"

namespace Quillet::App {
namespace {

// The clip the difficulty dialog plays, and the short one of the pause menu.
constexpr double TUTORIAL_SECONDS = 24.0;
constexpr double SHORT_TUTORIAL_SECONDS = 10.0;

}

int RunRecord(Session& session, Engine::Display& display, const ProgramOptions& options,
              std::shared_ptr<Recorder::SoundTrack> sound) {
    if (options.play.empty()) {
        std::cerr << "quillet: --record-tutorial records a --play run\n";
        return 1;
    }
    const Games::GameRegistry& games = Games::GameRegistry::BuiltIn();
    session.RegisterGames(games);

    const std::string base = options.recordTutorial;
    // Both clips share the base name: a base of "add" gives add.mp4 with 24 seconds and
    // add_short.mp4 with 10.
    Recorder::TutorialRecorder* recorder = Recorder::TutorialRecorder::Create(
        display, session.Assets(), {{base + ".mp4", TUTORIAL_SECONDS}, {base + "_short.mp4", SHORT_TUTORIAL_SECONDS}},
        options.caption, std::move(sound), Engine::VideoEncoderSettings{options.windowWidth, options.windowHeight});

    PlayRequest request;
    request.gameId = options.play;
    request.grade = options.grade;
    request.difficulty = options.difficulty;
    request.autoplay = true;
    // The first call begins the recording, so nothing before it is filmed. If Begin leaves the
    // recorder not recording, the answer is false and the run ends; once an error is set, Begin
    // isn't tried again.
    request.keepPlaying = [recorder] {
        if (!recorder->recording() && recorder->error().empty()) recorder->Begin();
        return recorder->recording() && !recorder->Done();
    };
    PlayResult result = PlayGame(session, &display, games, request);
    // Finish is called only after a run without error, so a play error is reported as it is and
    // not replaced by the recorder's.
    if (result.error.empty() && !recorder->Finish()) result.error = recorder->error();
    if (!result.error.empty()) {
        std::cerr << "quillet: " << result.error << "\n";
        return 1;
    }
    std::cout << "recorded " << base << ".mp4 and " << base << "_short.mp4" << std::endl;
    return 0;
}

}
