#include "app/PlayCommand.h"
#include "app/Session.h"
#include "core/AppInfoService.h"
#include "core/GameCatalogue.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "core/ScoreData.h"
#include "core/ScoreEntry.h"
#include "core/TestMiniGame.h"
#include "core/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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
#include "games/shared/AutoPlayer.h"
#include "games/speedreading/SpeedReadingAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridGame.h"
#include "puzzle/PuzzleDataManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::App {
namespace {

SessionOptions TestSession() {
    SessionOptions options;
    options.assetsDir = QUILLET_ASSETS_DIR;
    return options;
}

// Seconds of game time an autoplayed run plays: QUILLET_E2E_SECONDS when it is set (the sanitizer suite
// plays short runs), else a minute. What a run must have done scales with it.
double RunSeconds() {
    const char* set = std::getenv("QUILLET_E2E_SECONDS");
    const double seconds = set ? std::strtod(set, nullptr) : 0.0;
    return seconds > 0.0 ? seconds : 60.0;
}

// Of what a run does `perMinute` times a minute, the times a run of `seconds` must do it.
int Scaled(int perMinute, double seconds) { return static_cast<int>(perMinute * seconds / 60.0); }

struct AutoplayedRun {
    std::string game;
    int grade = 1;
    int difficulty = 1;
    // The clock of the game's record.
    double timeLimit = 0.0;
};

// Every game of the registry with an autoplayer on every grade the catalogue offers it in: difficulty 1
// on the odd grades, 2 on the even ones and on the game's last grade, so both are played and the last
// grade at its hardest.
std::vector<AutoplayedRun> RegistryRuns() {
    std::ifstream in(std::filesystem::path(QUILLET_ASSETS_DIR) / (std::string(GameCatalogue::ASSET_PATH) + ".json"));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const GameCatalogue::Result catalogue = GameCatalogue::Parse(text);
    std::vector<AutoplayedRun> runs;
    for (const Games::GameEntry& entry : Games::GameRegistry::BuiltIn().Entries()) {
        if (!entry.addAutoPlayer) continue;
        std::vector<std::pair<int, std::shared_ptr<GameInfo>>> grades;
        for (Theme theme : ALL_THEMES)
            for (const std::shared_ptr<GameInfo>& info : catalogue.games)
                if (theme != Theme::None && info->id == entry.id && info->IsOfferedIn(theme)) {
                    grades.emplace_back(static_cast<int>(theme), info);
                    break;
                }
        for (const auto& [grade, record] : grades) {
            const int difficulty = grade % 2 == 0 || grade == grades.back().first ? 2 : 1;
            const auto limit = record->GetGameDifficultyById(difficulty);
            runs.push_back({entry.id, grade, difficulty, limit ? limit->timeLimit : 0.0});
        }
    }
    return runs;
}

std::string RunName(const ::testing::TestParamInfo<AutoplayedRun>& info) {
    return info.param.game + "_Grade" + std::to_string(info.param.grade) + "_Difficulty" +
           std::to_string(info.param.difficulty);
}

// What a game's run must have done beyond scoring, looked at while its scene is still up.
using RunCheck = std::function<void(const PlayResult&, const AutoplayedRun&, double seconds)>;

template <class T>
const T* Find() {
    return Engine::Object::FindObjectOfType<T>();
}

const std::map<std::string, RunCheck>& GameChecks() {
    static const std::map<std::string, RunCheck> checks = {
        {"Game_WordGrid",
         [](const PlayResult&, const AutoplayedRun&, double seconds) {
             const auto* game = Find<Games::WordGrid::WordGridGame>();
             ASSERT_NE(game, nullptr);
             EXPECT_GE(game->GridsStarted(), 1 + Scaled(1, seconds)) << "a grid a minute is completed and replaced";
             const auto* player = Find<Games::WordGrid::WordGridAutoPlayer>();
             ASSERT_NE(player, nullptr);
             EXPECT_EQ(player->misread(), 0) << "a finger pressed off a cell's centre and dragged along a word finds it";
         }},
        {"Game_Bookworm",
         [](const PlayResult&, const AutoplayedRun&, double seconds) {
             const auto* game = Find<Games::Bookworm::BookwormGame>();
             ASSERT_NE(game, nullptr);
             EXPECT_GE(game->PathChain()->WormsBuilt(), 1 + Scaled(1, seconds)) << "a worm a minute is completed";
             const auto* player = Find<Games::Bookworm::BookwormAutoPlayer>();
             ASSERT_NE(player, nullptr);
             EXPECT_LE(player->misread(), 1) << "a finger dragged along a word on the moving worm finds it";
         }},
        {"Game_SyllableBridge",
         [](const PlayResult&, const AutoplayedRun&, double seconds) {
             const auto* game = Find<Games::SyllableBridge::SyllableBridgeController>();
             ASSERT_NE(game, nullptr);
             EXPECT_GE(game->TasksEnded(), Scaled(8, seconds)) << "a word every few seconds";
             const auto* player = Find<Games::SyllableBridge::SyllableBridgeAutoPlayer>();
             ASSERT_NE(player, nullptr);
             EXPECT_GE(player->moves() - player->wrongDrags() - player->misses(), Scaled(3, seconds));
         }},
        {"Game_Memory",
         [](const PlayResult& result, const AutoplayedRun& run, double seconds) {
             const auto* game = Find<Games::Memory::MemoryController>();
             ASSERT_NE(game, nullptr);
             // The time may run out while a new set is being dealt card by card: then no pair is found yet.
             const std::size_t fullDeal = run.difficulty == 1 ? 12u : 16u;
             if (game->Cards().size() != fullDeal) {
                 EXPECT_LT(game->Cards().size(), fullDeal);
                 EXPECT_EQ(game->FoundPairs(), 0) << "only a deal in progress holds fewer cards";
             }
             const auto* player = Find<Games::Memory::MemoryAutoPlayer>();
             ASSERT_NE(player, nullptr);
             // Two taps a pair, and now and then two that do not match.
             EXPECT_GE(player->moves(), 2 * result.score + Scaled(2, seconds));
         }},
        {"Game_SpeedReading",
         [](const PlayResult&, const AutoplayedRun&, double seconds) {
             const auto* player = Find<Games::SpeedReading::SpeedReadingAutoPlayer>();
             ASSERT_NE(player, nullptr);
             EXPECT_GT(player->moves(), Scaled(5, seconds));
         }},
    };
    return checks;
}

class AutoplayedSession : public ::testing::TestWithParam<AutoplayedRun> {};

// A run of each game played by its autoplayer, through the session, the game service and the real input
// path, with the games taken from the registry as the program takes them: it starts, plays its time,
// scores, its player's moves are mostly meant, and the game warns of nothing.
TEST_P(AutoplayedSession, PlaysTheGameOnTheGradeAndDifficulty) {
    const AutoplayedRun& run = GetParam();
    // Never to the end of the game's clock, so the scene is still up to be looked at.
    const double seconds = std::min(RunSeconds(), run.timeLimit - 1.0);
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::InputSystem input{app};
    Engine::LogCapture log;
    {
        Session session(app, TestSession());
        ASSERT_TRUE(session.Ready());
        session.RegisterGames(Games::GameRegistry::BuiltIn());
        PlayRequest request;
        request.gameId = run.game;
        request.grade = run.grade;
        request.difficulty = run.difficulty;
        request.autoplay = true;
        request.seconds = seconds;
        const PlayResult result = PlayGame(session, nullptr, Games::GameRegistry::BuiltIn(), request);
        EXPECT_EQ(result.error, "");
        EXPECT_TRUE(result.started);
        EXPECT_GE(result.gameSeconds, seconds);
        EXPECT_GE(result.score, Scaled(1, seconds));
        const auto* player = Find<Games::Shared::AutoPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_GE(player->moves(), 1);
        EXPECT_GE(player->moves() - player->misses(), Scaled(3, seconds)) << "most moves are meant";
        if (const auto check = GameChecks().find(run.game); check != GameChecks().end())
            check->second(result, run, seconds);
    }
    const std::string name = run.game.substr(std::string("Game_").size()) + ":";
    for (const std::string& line : log.Lines(Engine::LogLevel::Warning))
        EXPECT_FALSE(line.starts_with(name)) << line;
    Engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Registry, AutoplayedSession, ::testing::ValuesIn(RegistryRuns()), RunName);

// The packed assets as links, with some files replaced: a file given no content is left out. The paths
// are "<folder>/<file>".
class LinkedAssets {
public:
    explicit LinkedAssets(const std::map<std::string, std::optional<std::string>>& replaced)
        : _root(std::filesystem::temp_directory_path() / ("quillet-linked-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        const fs::path real = QUILLET_ASSETS_DIR;
        std::set<fs::path> folders;
        for (const auto& [path, content] : replaced) folders.insert(fs::path(path).parent_path());
        fs::create_directories(_root);
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (!folders.contains(entry.path().filename()))
                fs::create_directory_symlink(entry.path(), _root / entry.path().filename());
        for (const fs::path& folder : folders) {
            fs::create_directories(_root / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(real / folder))
                if (!replaced.contains((folder / entry.path().filename()).generic_string()))
                    fs::create_symlink(entry.path(), _root / folder / entry.path().filename());
        }
        for (const auto& [path, content] : replaced)
            if (content) std::ofstream(_root / path, std::ios::binary) << *content;
    }
    ~LinkedAssets() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& root() const { return _root; }

    static std::string Read(const std::string& path) {
        std::ifstream in(std::filesystem::path(QUILLET_ASSETS_DIR) / path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    std::filesystem::path _root;
};

// The smallest game there is, registered in this test only: a controller ready at once and an
// autoplayer that scores a point with every move.
class TinyAutoPlayer : public Games::Shared::GameAutoPlayer<QuilletTest::TestMiniGame> {
protected:
    bool ReadyToPlay() const override { return game() && game()->isStarted && !game()->isPaused; }
    Engine::Routine PlayMove() override {
        CountMove(false);
        game()->Points(1);
        co_return;
    }
};

// A new game is its folder (here, the two classes above), one registry line and its catalogue record:
// with nothing else the session plays it to its result, through the countdown, the game service and
// the result screen, which the autoplayed run leaves.
TEST(Session, AGameOfOneEntryAndOneCatalogueRecordPlaysToItsResult) {
    constexpr float TIME_LIMIT = 6.0f;
    nlohmann::json catalogue = nlohmann::json::parse(LinkedAssets::Read("GameInfo/GameInfoList.json"));
    nlohmann::json record = catalogue.front();
    record["id"] = "Game_Tiny";
    record["themes"] = {"Underwater"};
    record["difficulties"] = {{{"id", 1}, {"name", "Leicht"}, {"timeLimit", TIME_LIMIT}}};
    catalogue.push_back(record);
    LinkedAssets assets({{"GameInfo/GameInfoList.json", catalogue.dump()}});

    Games::GameRegistry games = Games::GameRegistry::BuiltIn();
    games.Add({.id = "Game_Tiny",
               .buildScene =
                   [](Engine::Scene& scene) {
                       Engine::GameObject::Create("TinyController", scene)->AddComponent<QuilletTest::TestMiniGame>();
                   },
               .addAutoPlayer = Games::Shared::AddAutoPlayer<TinyAutoPlayer>});

    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::InputSystem input{app};
    Engine::LogCapture log;
    SessionOptions options;
    options.assetsDir = assets.root();
    Session session(app, options);
    ASSERT_TRUE(session.Ready());
    session.RegisterGames(games);
    PlayRequest request;
    request.gameId = "Game_Tiny";
    request.autoplay = true;
    const PlayResult result = PlayGame(session, nullptr, games, request);
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.started);
    EXPECT_GE(result.gameSeconds, TIME_LIMIT);
    EXPECT_GT(result.score, 0);
    EXPECT_TRUE(session.RunOver()) << "the clock ran out and the result was shown";
    const std::shared_ptr<GameInfo> played = session.GameService().CurrentGameInfo();
    ASSERT_NE(played, nullptr);
    const std::optional<ScoreEntry> best = ScoreData::GetHighestScore(session.Store(), played.get(), Theme::Underwater);
    ASSERT_TRUE(best.has_value()) << "the result screen was left with the score entered";
    EXPECT_EQ(best->scorePoints, result.score);
    Engine::Time::SetTimeScale(1.0f);
}

// Without its level file the game has nothing to play: it says so once, and the run fails at once
// instead of running its minute with an empty board and a score of 0 reported as success.
TEST(Session, MissingOrTruncatedLevelsFailTheRun) {
    for (bool truncated : {false, true}) {
        SCOPED_TRACE(truncated ? "truncated" : "missing");
        const std::string levels = LinkedAssets::Read("GameConfigurations/WordGrid.json");
        LinkedAssets assets({{"GameConfigurations/WordGrid.json",
                              truncated ? std::optional(levels.substr(0, levels.size() / 2)) : std::nullopt}});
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

TEST(Session, UnknownGamesAreNamedWithTheKnownOnesAndTheListShowsEveryBuiltGame) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Session session(app, TestSession());
    PlayRequest request;
    request.gameId = "Game_Nope";
    const Games::GameRegistry& games = Games::GameRegistry::BuiltIn();
    const PlayResult result = PlayGame(session, nullptr, games, request);
    EXPECT_TRUE(result.error.starts_with("unknown game Game_Nope; the known games are Game_WordGrid, "))
        << result.error;
    for (const std::string& id : games.Ids()) EXPECT_NE(result.error.find(id), std::string::npos) << id;
    EXPECT_FALSE(result.started);

    std::ostringstream list;
    PrintGameList(games, session, list);
    std::vector<std::string> lines;
    std::istringstream text(list.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), games.Entries().size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(games.Entries()[i].id + "\t")) << lines[i];
    EXPECT_EQ(lines.front(), "Game_WordGrid\tWortgitter\tgrades 1, 2, 3, 4");
    EXPECT_NE(list.str().find("Game_SyllableBridge\tSilbenbrücke\tgrades 1, 2, 3\n"), std::string::npos);
}

}
}
