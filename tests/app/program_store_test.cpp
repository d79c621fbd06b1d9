#include "core/AppInfoService.h"
#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "puzzle/PuzzleDataManager.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quillet {
namespace {

constexpr const char* GAME = "Game_WordGrid";
constexpr int DIFFICULTY = 2;
constexpr const char* GRANTED = "a puzzle piece was granted";

std::shared_ptr<GameInfo> Record(Services::AppInfoService& appInfo) {
    for (const std::shared_ptr<GameInfo>& info : appInfo.GameInfoList())
        if (info->id == GAME && info->IsOfferedIn(Theme::Underwater)) {
            info->SelectedDifficulty = info->GetGameDifficultyById(DIFFICULTY);
            return info;
        }
    return nullptr;
}

struct Child {
    pid_t pid = -1;
    int output = -1;
};

// The program with its output (both streams) on a pipe.
Child Start(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// Reads the child's output until `text` appears, the output ends or `seconds` pass; all of it read so far.
std::string ReadUntil(const Child& child, const std::string& text, double seconds) {
    std::string output;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd ready{child.output, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(child.output, buffer, sizeof buffer);
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    return output;
}

// A first best over a stored table earns a piece, and the app is killed right after: started again, it finds
// the score that earned the piece in the table, so no piece is kept for a result that was never stored.
TEST(ResultKill, AScoreThatEarnedAPieceSurvivesTheAppBeingKilled) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_result_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    const std::string storeFile = (folder / "data" / Engine::KeyValueStore::FILE_NAME).string();
    Engine::LogCapture log;
    {
        Engine::KeyValueStore store(storeFile);
        Engine::Assets assets(QUILLET_ASSETS_DIR);
        Services::AppInfoService appInfo(store, assets);
        const std::shared_ptr<GameInfo> record = Record(appInfo);
        ASSERT_NE(record, nullptr);
        ScoreData::AddScore(store, record.get(), {"Ben", 1, {}}, Theme::Underwater);
    }

    const Child child =
        Start({QUILLET_BINARY, "--play", GAME, "--grade", "1", "--difficulty", std::to_string(DIFFICULTY), "--autoplay",
               "--headless", "--seed", "7", "--fps", "15", "--window", "480x270", "--data-dir",
               (folder / "data").string(), "--assets", QUILLET_ASSETS_DIR});
    ASSERT_GT(child.pid, 0);
    const std::string output = ReadUntil(child, GRANTED, 600.0);
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.output);
    ASSERT_NE(output.find(GRANTED), std::string::npos) << output;
    EXPECT_TRUE(WIFSIGNALED(status)) << "the program was killed with the result still up";
    EXPECT_EQ(output.find("score:"), std::string::npos) << output;

    Engine::KeyValueStore store(storeFile);
    Engine::Assets assets(QUILLET_ASSETS_DIR);
    Services::AppInfoService appInfo(store, assets);
    Puzzle::PuzzleDataManager puzzles(store, assets);
    const std::vector<ScoreEntry> table = ScoreData::GetScoreList(store, Record(appInfo).get(), Theme::Underwater);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_GT(table[0].scorePoints, 1);
    EXPECT_EQ(table[1].name, "Ben");
    EXPECT_TRUE(puzzles.HasNewPiece(Theme::Underwater));
    std::filesystem::remove_all(folder);
}

// A machine playing leaves the child's data alone: an autoplayed run without a data folder of its own opens
// no store in the player's data folder (it used to, and its scores and pieces landed among the child's).
TEST(MachinePlay, AnAutoplayedRunWithoutADataFolderLeavesThePlayersStoreAlone) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("quillet_machine_play_" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const Child child =
        Start({QUILLET_BINARY, "--play", GAME, "--autoplay", "--headless", "--seconds", "1", "--fps", "15", "--window",
               "480x270", "--out", (home / "shots").string(), "--assets", QUILLET_ASSETS_DIR});
    unsetenv("XDG_DATA_HOME");
    ASSERT_GT(child.pid, 0);
    const std::string output = ReadUntil(child, "score:", 120.0);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.output);
    EXPECT_NE(output.find("score:"), std::string::npos) << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_FALSE(std::filesystem::exists(home / "quillet" / Engine::KeyValueStore::FILE_NAME));
    std::filesystem::remove_all(home);
}

}
}
