#include "app/PlayCommand.h"

#include "autoplay/GameRun.h"
#include "autoplay/PlayerRegistry.h"
#include "engine/core/Application.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridScene.h"

#include <iostream>

namespace Quillet::App {

void RegisterGames(Engine::Application& app, Engine::Assets& assets, Autoplay::PlayerRegistry& players)
{
    Games::WordGrid::Register(app.Scenes(), assets);
    Games::WordGrid::RegisterPlayer(players);
}

int RunPlay(Engine::Application& app, Engine::Display& display, Engine::KeyValueStore& store, Engine::Assets& assets,
            const ProgramOptions& options, bool headless)
{
    Autoplay::PlayerRegistry players;
    RegisterGames(app, assets, players);

    Autoplay::RunOptions run;
    run.gameId = options.play;
    run.grade = options.grade;
    run.difficulty = options.difficulty;
    run.autoplay = options.autoplay;
    run.seconds = options.seconds;
    if (headless && options.autoplay) run.outDir = options.outDir;

    Autoplay::GameRun game(app, store, assets);
    Autoplay::RunResult result = game.Play(&display, players, run);
    if (!result.error.empty()) std::cerr << "quillet: " << result.error << "\n";
    std::cout << "score: " << result.score << std::endl;
    return result.error.empty() ? 0 : 1;
}

}
