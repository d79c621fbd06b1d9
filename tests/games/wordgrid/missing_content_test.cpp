/*
 * Plays the word grid on autoplay with its level file missing or cut in half, and checks that the
 * run ends early with a fitting error. A temporary folder takes the place of the packed assets by
 * becoming the root of the shared main assets object. The swap therefore has to come before the
 * scene is registered and the run starts, and it is undone after each case.
 */
#include "autoplay/GameRun.h"
#include "autoplay/PlayerRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridScene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Quillet::Games::WordGrid {
namespace {

namespace fs = std::filesystem;

// The packed assets as links, with the level file left out or cut in half.
class AssetsWithoutLevels {
public:
    explicit AssetsWithoutLevels(bool truncated) : _root(fs::temp_directory_path() / ("quillet-nolevels-" + std::to_string(::getpid())))
    {
        const fs::path real = Engine::Assets::DefaultRoot();
        // This folder is a real directory and not a link, so the cut level file written below
        // lands in the temporary tree and leaves the packed assets untouched.
        fs::create_directories(_root / "GameConfigurations");
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "GameConfigurations") fs::create_directory_symlink(entry.path(), _root / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(real / "GameConfigurations"))
            if (entry.path().stem() != "WordGrid") fs::create_symlink(entry.path(), _root / "GameConfigurations" / entry.path().filename());
        if (truncated) {
            std::ifstream in(real / "GameConfigurations/WordGrid.json", std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::ofstream(_root / "GameConfigurations/WordGrid.json", std::ios::binary) << text.substr(0, text.size() / 2);
        }
        Engine::Assets::Main().SetRoot(_root);
    }
    ~AssetsWithoutLevels()
    {
        // The root goes back first, so the shared assets do not point at a deleted folder.
        // remove_all deletes the links themselves and does not follow them into the packed assets.
        Engine::Assets::Main().SetRoot(Engine::Assets::DefaultRoot());
        fs::remove_all(_root);
    }

private:
    fs::path _root;
};

// Without its level file the game has nothing to play: it says so once, and the run fails at once
// instead of running its minute with an empty board and a score of 0 reported as success.
TEST(WordGridAutoplay, MissingOrTruncatedLevelsFailTheRun)
{
    for (bool truncated : {false, true}) {
        SCOPED_TRACE(truncated ? "truncated" : "missing");
        // Declared first and so destroyed last, after the application that reads from it. Both
        // cases use the same folder name, so the first folder must be gone before the second is
        // made.
        AssetsWithoutLevels assets(truncated);
        Engine::Application app{Engine::ApplicationOptions::Headless()};
        Engine::InputSystem input{app};
        Engine::KeyValueStore store;
        Engine::LogCapture log;
        Register(app.Scenes(), Engine::Assets::Main());
        Autoplay::PlayerRegistry players;
        RegisterPlayer(players);

        Autoplay::RunOptions options;
        options.gameId = SCENE_NAME;
        options.autoplay = true;
        options.seconds = 60.0;
        Autoplay::RunResult result;
        {
            Autoplay::GameRun run(app, store, Engine::Assets::Main());
            result = run.Play(nullptr, players, options);
        }
        EXPECT_NE(result.error, "");
        EXPECT_LT(result.gameSeconds, 5.0);
        std::size_t noGrids = 0;
        // Each comparison adds 0 or 1, which counts the matching lines.
        for (const std::string& line : log.Lines(Engine::LogLevel::Error)) noGrids += line == "No WordGrids to play !!!";
        EXPECT_LE(noGrids, 1u);
        const char* reason = truncated ? "malformed 'word grid level data'" : "No WordGrids to play !!!";
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        // The time scale is global state, so it is put back to normal for whatever runs next.
        Engine::Time::SetTimeScale(1.0f);
    }
}

}
}
