#include "app/RecordCommand.h"

#include <iostream>

#include "app/PlayCommand.h"
#include "autoplay/GameRun.h"
#include "autoplay/PlayerRegistry.h"
#include "engine/core/Application.h"
#include "recorder/SoundTrack.h"
#include "recorder/TutorialRecorder.h"

namespace Quillet::App {
namespace {

// The clip the difficulty dialog plays, and the short one of the pause menu.
constexpr double TUTORIAL_SECONDS = 24.0;
constexpr double SHORT_TUTORIAL_SECONDS = 10.0;

}

int RunRecord(Engine::Application& app, Engine::Display& display, Engine::KeyValueStore& store, Engine::Assets& assets,
              const ProgramOptions& options, std::shared_ptr<Recorder::SoundTrack> sound)
{
    if (options.play.empty()) {
        std::cerr << "quillet: --record-tutorial records a --play run\n";
        return 1;
    }
    Autoplay::PlayerRegistry players;
    RegisterGames(app, assets, players);

    const std::string base = options.recordTutorial;
    Recorder::TutorialRecorder* recorder = Recorder::TutorialRecorder::Create(
        display, {{base + ".mp4", TUTORIAL_SECONDS}, {base + "_short.mp4", SHORT_TUTORIAL_SECONDS}}, options.caption,
        std::move(sound), Engine::VideoEncoderSettings{options.windowWidth, options.windowHeight});

    Autoplay::RunOptions run;
    run.gameId = options.play;
    run.grade = options.grade;
    run.difficulty = options.difficulty;
    run.autoplay = true;
    run.keepPlaying = [recorder] {
        if (!recorder->recording() && recorder->error().empty()) recorder->Begin();
        return recorder->recording() && !recorder->Done();
    };
    Autoplay::GameRun game(app, store, assets);
    Autoplay::RunResult result = game.Play(&display, players, run);
    if (result.error.empty() && !recorder->Finish()) result.error = recorder->error();
    if (!result.error.empty()) {
        std::cerr << "quillet: " << result.error << "\n";
        return 1;
    }
    std::cout << "recorded " << base << ".mp4 and " << base << "_short.mp4" << std::endl;
    return 0;
}

}
