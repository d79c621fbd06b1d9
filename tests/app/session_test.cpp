#include "app/Session.h"
#include "app/PlayCommand.h"
#include "core/AppInfoService.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "games/bookworm/BookwormAutoPlayer.h"
#include "games/bookworm/BookwormGame.h"
#include "games/bookworm/FollowPathChain.h"
#include "games/memory/MemoryAutoPlayer.h"
#include "games/memory/MemoryController.h"
#include "games/registry/GameRegistry.h"
#include "games/speedreading/SpeedReadingAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridGame.h"

#include "puzzle/PuzzleDataManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

namespace Quillet::App {
namespace {

SessionOptions TestSession() {
    SessionOptions options;
    options.assetsDir = QUILLET_ASSETS_DIR;
    return options;
}

// A minute of game time played by the game's autoplayer on the grade and difficulty.
PlayRequest AutoplayedMinute(const std::string& gameId, int grade, int difficulty) {
    PlayRequest request;
    request.gameId = gameId;
    request.grade = grade;
    request.difficulty = difficulty;
    request.autoplay = true;
    request.seconds = 60.0;
    return request;
}

using Level = std::pair<int, int>;

// A minute of `gameId` played by its autoplayer at each grade and difficulty, through the session, the game
// service and the real input path, with the games taken from the registry as the program takes them. The run
// starts and scores; `check(result, difficulty)` looks at it while its scene is still up; the log never holds
// `complaint`.
template <class Check>
void PlayAutoplayedMinutes(const std::string& gameId, std::initializer_list<Level> levels, const std::string& complaint,
                           Check check) {
    for (const auto& [grade, difficulty] : levels) {
        SCOPED_TRACE("grade " + std::to_string(grade) + " difficulty " + std::to_string(difficulty));
        Engine::Application app{Engine::ApplicationOptions::Headless()};
        Engine::InputSystem input{app};
        Engine::LogCapture log;
        {
            Session session(app, TestSession());
            ASSERT_TRUE(session.Ready());
            session.RegisterGames(Games::GameRegistry::BuiltIn());
            const PlayResult result =
                PlayGame(session, nullptr, Games::GameRegistry::BuiltIn(), AutoplayedMinute(gameId, grade, difficulty));
            EXPECT_EQ(result.error, "");
            EXPECT_TRUE(result.started);
            EXPECT_GT(result.score, 0);
            check(result, difficulty);
        }
        EXPECT_FALSE(log.Contains(complaint));
        Engine::Time::SetTimeScale(1.0f);
    }
}

// The word grid on the straight words of grade 1 and on the diagonals, bends and backwards words of the
// later grades.
TEST(Session, PlaysAnAutoplayedWordGridRunOfTheRegistry) {
    PlayAutoplayedMinutes(
        "Game_WordGrid", {{1, 1}, {2, 1}, {4, 2}}, "No WordGrids to play !!!", [](const PlayResult& result, int) {
            EXPECT_GE(result.gameSeconds, 60.0);
            const auto* game = Engine::Object::FindObjectOfType<Games::WordGrid::WordGridGame>();
            ASSERT_NE(game, nullptr);
            EXPECT_GE(game->GridsStarted(), 2) << "at least one grid was completed and replaced";
            const auto* player = Engine::Object::FindObjectOfType<Games::WordGrid::WordGridAutoPlayer>();
            ASSERT_NE(player, nullptr);
            EXPECT_GT(player->drags(), player->misses());
            EXPECT_EQ(player->misread(), 0) << "a finger pressed off a cell's centre and dragged along a word finds it";
        });
}

// The bookworm on every grade: the short words of grade 1 and the sentences, found in order, of the later
// grades.
TEST(Session, PlaysAnAutoplayedBookwormRunOnEveryGrade) {
    PlayAutoplayedMinutes(
        "Game_Bookworm", {{1, 1}, {2, 2}, {3, 1}, {4, 2}}, "Bookworm: no clean fillers for a worm",
        [](const PlayResult&, int) {
            const auto* game = Engine::Object::FindObjectOfType<Games::Bookworm::BookwormGame>();
            ASSERT_NE(game, nullptr);
            EXPECT_GE(game->PathChain()->WormsBuilt(), 2) << "at least one worm was completed and replaced";
            const auto* player = Engine::Object::FindObjectOfType<Games::Bookworm::BookwormAutoPlayer>();
            ASSERT_NE(player, nullptr);
            EXPECT_GT(player->drags(), player->misses());
            EXPECT_LE(player->misread(), 1) << "a finger dragged along a word on the moving worm finds it";
        });
}

// The syllable bridge: the two-tile tasks of grade 1 and the four-tile tasks with five-syllable words of
// grade 3.
TEST(Session, PlaysAnAutoplayedSyllableBridgeRunOfTheRegistry) {
    PlayAutoplayedMinutes("Game_SyllableBridge", {{1, 1}, {3, 2}}, "SyllableBridge:", [](const PlayResult&, int) {
        const auto* game = Engine::Object::FindObjectOfType<Games::SyllableBridge::SyllableBridgeController>();
        ASSERT_NE(game, nullptr);
        EXPECT_GE(game->TasksEnded(), 8) << "a word every few seconds";
        const auto* player = Engine::Object::FindObjectOfType<Games::SyllableBridge::SyllableBridgeAutoPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_GT(player->drags(), player->wrongDrags() + player->misses());
    });
}

// Memory: picture cards in grade 1, word pairs on sixteen cards in grade 4.
TEST(Session, PlaysAnAutoplayedMemoryRun) {
    PlayAutoplayedMinutes(
        "Game_Memory", {{1, 1}, {4, 2}}, "no card sets", [](const PlayResult& result, int difficulty) {
            const auto* game = Engine::Object::FindObjectOfType<Games::Memory::MemoryController>();
            ASSERT_NE(game, nullptr);
            // The time may run out while a new set is being dealt card by card: then no pair is found yet.
            const std::size_t fullDeal = difficulty == 1 ? 12u : 16u;
            if (game->Cards().size() != fullDeal) {
                EXPECT_LT(game->Cards().size(), fullDeal);
                EXPECT_EQ(game->FoundPairs(), 0) << "only a deal in progress holds fewer cards";
            }
            const auto* player = Engine::Object::FindObjectOfType<Games::Memory::MemoryAutoPlayer>();
            ASSERT_NE(player, nullptr);
            EXPECT_GT(player->taps(), 2 * result.score) << "a child turns some cards that do not match";
        });
}

// Speed reading: fish in grade 1, reused chests on five answers in grade 2, saucers in grade 4.
TEST(Session, PlaysAnAutoplayedSpeedReadingRun) {
    PlayAutoplayedMinutes(
        "Game_SpeedReading", {{1, 1}, {2, 2}, {4, 1}}, "SpeedReading: no", [](const PlayResult&, int) {
            const auto* player = Engine::Object::FindObjectOfType<Games::SpeedReading::SpeedReadingAutoPlayer>();
            ASSERT_NE(player, nullptr);
            EXPECT_GT(player->taps(), 5);
            EXPECT_GT(player->taps(), player->misses());
        });
}

// The packed assets as links, with the word grid's level file left out or cut in half.
class AssetsWithoutLevels {
public:
    explicit AssetsWithoutLevels(bool truncated)
        : _root(std::filesystem::temp_directory_path() / ("quillet-nolevels-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        const fs::path real = QUILLET_ASSETS_DIR;
        fs::create_directories(_root / "GameConfigurations");
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "GameConfigurations")
                fs::create_directory_symlink(entry.path(), _root / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(real / "GameConfigurations"))
            if (entry.path().stem() != "WordGrid")
                fs::create_symlink(entry.path(), _root / "GameConfigurations" / entry.path().filename());
        if (truncated) {
            std::ifstream in(real / "GameConfigurations/WordGrid.json", std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::ofstream(_root / "GameConfigurations/WordGrid.json", std::ios::binary)
                << text.substr(0, text.size() / 2);
        }
    }
    ~AssetsWithoutLevels() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Without its level file the game has nothing to play: it says so once, and the run fails at once
// instead of running its minute with an empty board and a score of 0 reported as success.
TEST(Session, MissingOrTruncatedLevelsFailTheRun) {
    for (bool truncated : {false, true}) {
        SCOPED_TRACE(truncated ? "truncated" : "missing");
        AssetsWithoutLevels assets(truncated);
        Engine::Application app{Engine::ApplicationOptions::Headless()};
        Engine::InputSystem input{app};
        Engine::LogCapture log;
        PlayResult result;
        {
            SessionOptions options;
            options.assetsDir = assets.root();
            Session session(app, options);
            ASSERT_TRUE(session.Ready());
            session.RegisterGames(Games::GameRegistry::BuiltIn());
            PlayRequest request;
            request.gameId = "Game_WordGrid";
            request.autoplay = true;
            request.seconds = 60.0;
            result = PlayGame(session, nullptr, Games::GameRegistry::BuiltIn(), request);
        }
        EXPECT_NE(result.error, "");
        EXPECT_LT(result.gameSeconds, 5.0);
        std::size_t noGrids = 0;
        for (const std::string& line : log.Lines(Engine::LogLevel::Error))
            noGrids += line == "No WordGrids to play !!!";
        EXPECT_LE(noGrids, 1u);
        const char* reason = truncated ? "malformed 'word grid level data'" : "No WordGrids to play !!!";
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        Engine::Time::SetTimeScale(1.0f);
    }
}

// A scene unloaded in the middle of a drag takes its autoplayer along; the finger it held down must be
// lifted, or a single-touch screen takes no further tap.
TEST(Session, AnAutoplayerThatGoesMidDragLiftsItsFinger) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::InputSystem input{app};
    Engine::LogCapture log;
    Session session(app, TestSession());
    session.RegisterGames(Games::GameRegistry::BuiltIn());
    ASSERT_EQ(session.StartRun({"Game_WordGrid", 1, 1}), "");
    Engine::Scene* scene = app.Scenes().GetSceneByName("Game_WordGrid");
    ASSERT_NE(scene, nullptr);
    Games::GameRegistry::BuiltIn().Find("Game_WordGrid")->addAutoPlayer(*scene->GetRootGameObjects().front());
    ASSERT_TRUE(app.RunUntil([] { return Engine::Input::touchCount() > 0; }, 30.0)) << "the autoplayer pressed";
    auto* player = Engine::Object::FindObjectOfType<Games::WordGrid::WordGridAutoPlayer>();
    ASSERT_NE(player, nullptr);
    Engine::Object::Destroy(player);
    // The player goes at the end of this frame, its lift is read in the next, and the ended touch is
    // listed for that one frame.
    for (int frame = 0; frame < 3; ++frame) app.Step();
    EXPECT_EQ(Engine::Input::touchCount(), 0);
    Engine::Time::SetTimeScale(1.0f);
}

// A restart makes a new session on the same application: nothing it resolves may be left from the first,
// and after the last one goes the container hands out none of their services.
TEST(Session, ASecondSessionFindsNoServiceOfTheFirst) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Engine::DiContainer& services = app.Services();
    const auto bound = [&services] {
        return std::vector<const void*>{
            services.TryResolve<Services::GameService>(),        services.TryResolve<Services::ISceneService>(),
            services.TryResolve<Services::INavigationService>(), services.TryResolve<Services::AppInfoService>(),
            services.TryResolve<Engine::KeyValueStore>(),        services.TryResolve<Engine::AudioManager>(),
            services.TryResolve<Puzzle::PuzzleDataManager>(),    services.TryResolve<Engine::Assets>()};
    };
    std::vector<const void*> first;
    {
        Session session(app, TestSession());
        first = bound();
        for (const void* service : first) EXPECT_NE(service, nullptr);
        session.Store().SetInt("Probe", 7);
    }
    for (const void* service : bound()) EXPECT_EQ(service, nullptr);
    {
        Session session(app, TestSession());
        EXPECT_EQ(services.TryResolve<Services::GameService>(), &session.GameService());
        EXPECT_EQ(services.TryResolve<Engine::KeyValueStore>(), &session.Store());
        EXPECT_EQ(services.TryResolve<Engine::AudioManager>(), &session.Audio());
        EXPECT_EQ(Engine::AudioManager::Main(), &session.Audio());
        EXPECT_EQ(&Engine::Assets::Main(), &session.Assets());
        EXPECT_FALSE(session.Store().HasKey("Probe")) << "an in-memory store starts empty";
    }
    for (const void* service : bound()) EXPECT_EQ(service, nullptr);
}

TEST(Session, UnknownGamesAreNamedWithTheKnownOnes) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Session session(app, TestSession());
    PlayRequest request;
    request.gameId = "Game_Nope";
    const PlayResult result = PlayGame(session, nullptr, Games::GameRegistry::BuiltIn(), request);
    EXPECT_EQ(result.error,
              "unknown game Game_Nope; the known games are Game_WordGrid, Game_Bookworm, Game_SyllableBridge, "
              "Game_SpeedReading, Game_Memory");
    EXPECT_FALSE(result.started);

    std::ostringstream list;
    PrintGameList(Games::GameRegistry::BuiltIn(), session, list);
    EXPECT_EQ(list.str(),
              "Game_WordGrid\tWortgitter\tgrades 1, 2, 3, 4\nGame_Bookworm\tBücherwurm\tgrades 1, 2, 3, 4\n"
              "Game_SyllableBridge\tSilbenbrücke\tgrades 1, 2, 3\n"
              "Game_SpeedReading\tBlitzlesen\tgrades 1, 2, 3, 4\nGame_Memory\tMerkspiel\tgrades 1, 2, 3, 4\n");
}

}
}
