/*
 * Plays the word grid game with its autoplayer for three pairs of grade and difficulty and checks
 * what each run achieved. Every pass builds its own headless application, input, store, log and
 * player registry, then hands them to a GameRun. The totals come from the run's result, while the
 * counts of grids, drags and misses are read from the live game and player objects.
 */
#include "autoplay/GameRun.h"
#include "autoplay/PlayerRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridGame.h"
#include "games/wordgrid/WordGridScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Quillet::Games::WordGrid {
namespace {

// A minute of game time played by the autoplayer through the game service and the real input path, on the
// straight words of grade 1 and on the diagonals, bends and backwards words of the later grades.
TEST(WordGridAutoplay, AMinuteOfPlayScoresAndReplacesGrids)
{
    for (const auto& [grade, difficulty] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{4, 2}}) {
        SCOPED_TRACE("grade " + std::to_string(grade) + " difficulty " + std::to_string(difficulty));
        Engine::Application app{Engine::ApplicationOptions::Headless()};
        Engine::InputSystem input{app};
        Engine::KeyValueStore store;
        Engine::LogCapture log;
        Register(app.Scenes(), Engine::Assets::Main());
        Autoplay::PlayerRegistry players;
        RegisterPlayer(players);

        Autoplay::RunOptions options;
        options.gameId = SCENE_NAME;
        options.grade = grade;
        options.difficulty = difficulty;
        options.autoplay = true;
        options.seconds = 60.0;
        Autoplay::RunResult result;
        {
            // The objects looked up below are read while the run is still alive; it ends with this
            // block, before the log is checked and the time scale is put back.
            Autoplay::GameRun run(app, store, Engine::Assets::Main());
            result = run.Play(nullptr, players, options);
            EXPECT_EQ(result.error, "");
            EXPECT_TRUE(result.started);
            EXPECT_GE(result.gameSeconds, 60.0);
            EXPECT_GT(result.score, 0);
            const WordGridGame* game = Engine::Object::FindObjectOfType<WordGridGame>();
            ASSERT_NE(game, nullptr);
            EXPECT_GE(game->GridsStarted(), 2) << "at least one grid was completed and replaced";
            const WordGridAutoPlayer* player = Engine::Object::FindObjectOfType<WordGridAutoPlayer>();
            ASSERT_NE(player, nullptr);
            // Strictly greater, so a player that never dragged fails as well: 0 > 0 is false.
            EXPECT_GT(player->drags(), player->misses());
            EXPECT_EQ(player->misread(), 0) << "a finger pressed off a cell's centre and dragged along a word finds it";
        }
        EXPECT_FALSE(log.Contains("No WordGrids to play !!!"));
        // The time scale is set through a static call, not on app, so it is put back for the next
        // pass.
        Engine::Time::SetTimeScale(1.0f);
    }
}

}
}
