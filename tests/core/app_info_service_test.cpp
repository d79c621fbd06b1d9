/*
 * Checks what the app info service keeps in the key-value store: the current theme, a highscore
 * flag for each theme, and the score tables it deletes. The fixture gives a test its own store
 * file and a small catalogue; the tests build the service on these and compare its answers with
 * the raw keys. Reopen stands in for an app restart, since a service built afterwards knows only
 * what was written. The order of event and write counts as behaviour here and is pinned as well.
 */
#include "core/AppInfoService.h"
#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

using namespace Quillet;
using Quillet::Services::AppInfoService;

namespace {

const std::filesystem::path FIXTURES = std::filesystem::path(QUILLET_TEST_FIXTURES) / "core";

class AppInfoServiceTest : public ::testing::Test {
protected:
    // The process id and test name keep test processes running side by side out of each other's
    // store. The folder is cleared first because a process id can come round again after a run
    // that never reached TearDown.
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("quillet_app_info_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        Reopen();
    }
    // The store is closed before its folder is deleted from under it.
    void TearDown() override {
        store.reset();
        std::filesystem::remove_all(_folder);
    }
    // The old store goes before the new one is made. With the assignment alone, the new one would
    // open the file while the old one still held it.
    void Reopen() {
        store.reset();
        store = std::make_unique<Engine::KeyValueStore>((_folder / "store.db").string());
    }

    Engine::LogCapture quietLog;
    Engine::Assets catalogue{FIXTURES / "catalogue"};
    std::unique_ptr<Engine::KeyValueStore> store;

private:
    std::filesystem::path _folder;
};

}

TEST_F(AppInfoServiceTest, FreshInstallationWritesNothingUntilAGradeIsPicked) {
    AppInfoService service(*store, catalogue);
    EXPECT_EQ(service.CurrentTheme(), Theme::None);
    EXPECT_FALSE(service.NewHighscoreAvailableForCurrentTheme());
    // Asking for the theme or the flag must not store a default: a missing key is how a fresh
    // installation shows.
    EXPECT_FALSE(store->HasKey("CurrentTheme"));
    for (const char* key : {"NewHighscoreFor_None", "NewHighscoreFor_Underwater", "NewHighscoreFor_Jungle",
                            "NewHighscoreFor_Fantasy", "NewHighscoreFor_Space"})
        EXPECT_FALSE(store->HasKey(key)) << key;
    ASSERT_EQ(service.GameInfoList().size(), 3u);
    EXPECT_EQ(service.GameInfoList()[0]->id, "Game_Memory");
    EXPECT_FALSE(service.CurrentGameInfo());
}

TEST_F(AppInfoServiceTest, ThemeAndFlagRaiseTheirEventBeforeTheyAreWrittenEvenWhenUnchanged) {
    AppInfoService service(*store, catalogue);
    // The handlers note what the store holds at the moment of the event, with -1 for a key that is
    // not there yet.
    std::vector<int> storedThemeSeenByHandler;
    std::vector<int> storedFlagSeenByHandler;
    auto themeToken =
        service.ThemeChanged.Add([&] { storedThemeSeenByHandler.push_back(store->GetInt("CurrentTheme", -1)); });
    auto flagToken = service.NewHighscoreChanged.Add(
        [&] { storedFlagSeenByHandler.push_back(store->GetInt("NewHighscoreFor_Jungle", -1)); });

    service.SetCurrentTheme(Theme::Jungle);
    service.SetCurrentTheme(Theme::Jungle);
    // The first call finds no key and then writes 2; the second sets the same theme, raises the
    // event again and finds that 2. Had the write come first, both entries would be 2.
    EXPECT_EQ(storedThemeSeenByHandler, (std::vector<int>{-1, 2}));
    EXPECT_EQ(store->GetInt("CurrentTheme"), 2);

    service.SetNewHighscoreAvailableForCurrentTheme(true);
    service.SetNewHighscoreAvailableForCurrentTheme(true);
    EXPECT_EQ(storedFlagSeenByHandler, (std::vector<int>{-1, 1}));
    EXPECT_EQ(store->GetInt("NewHighscoreFor_Jungle"), 1);
    EXPECT_TRUE(service.NewHighscoreAvailableForCurrentTheme());
    // The vectors are destroyed before the service, so the handlers that write to them leave
    // first.
    service.ThemeChanged.Remove(themeToken);
    service.NewHighscoreChanged.Remove(flagToken);
}

TEST_F(AppInfoServiceTest, FlagsArePerThemeAndSurviveAReopenedStore) {
    {
        // The block ends this service before Reopen replaces the store it was built on.
        AppInfoService service(*store, catalogue);
        service.SetCurrentTheme(Theme::Jungle);
        service.SetNewHighscoreAvailableForCurrentTheme(true);
        service.SetCurrentTheme(Theme::Space);
        EXPECT_FALSE(service.NewHighscoreAvailableForCurrentTheme());
        service.SetNewHighscoreAvailableForCurrentTheme(false);
        // A cleared flag is written as 0 and not left out; a missing key would give -1 here.
        EXPECT_EQ(store->GetInt("NewHighscoreFor_Space", -1), 0);
        EXPECT_EQ(store->GetInt("NewHighscoreFor_Jungle"), 1);
        service.SetCurrentTheme(Theme::Jungle);
        // Written past the service: a 2 is neither of the values the service writes, and after the
        // restart it must not count as a set flag.
        store->SetInt("NewHighscoreFor_Fantasy", 2);
    }
    Reopen();
    AppInfoService restored(*store, catalogue);
    EXPECT_EQ(restored.CurrentTheme(), Theme::Jungle);
    EXPECT_TRUE(restored.NewHighscoreAvailableForCurrentTheme());
    restored.SetCurrentTheme(Theme::Fantasy);
    EXPECT_FALSE(restored.NewHighscoreAvailableForCurrentTheme());
    restored.SetCurrentTheme(Theme::Space);
    EXPECT_FALSE(restored.NewHighscoreAvailableForCurrentTheme());
}

TEST_F(AppInfoServiceTest, StoredThemeOutsideTheEnumerationIsIgnored) {
    store->SetInt("CurrentTheme", 9);
    // Set up before the service, because the stored theme is read, and the warning given, during
    // construction.
    Engine::LogCapture log;
    AppInfoService service(*store, catalogue);
    EXPECT_EQ(service.CurrentTheme(), Theme::None);
    EXPECT_TRUE(log.Contains("9", Engine::LogLevel::Warning));
}

TEST_F(AppInfoServiceTest, DeleteAllScoresRemovesOnlyTheCurrentThemesTables) {
    AppInfoService service(*store, catalogue);
    const GameInfo& memory = *service.GameInfoList()[0];
    const GameInfo& ball = *service.GameInfoList()[1];
    // Same game and difficulty as one of the deleted tables, only the theme differs, so its
    // survival shows that the theme decides.
    const std::string kept = *ScoreData::TableKey(memory, Theme::Space, 1);
    for (const auto& key :
         {*ScoreData::TableKey(memory, Theme::Jungle, 1), *ScoreData::TableKey(memory, Theme::Jungle, 2),
          *ScoreData::TableKey(ball, Theme::Jungle, 1), kept})
        store->SetString(key, "[]");
    // Pins the form of the key: the design's id, the theme and the difficulty's id after the
    // prefix. Scores already stored are found again only while this stays the same.
    EXPECT_EQ(ScoreData::TableKey(memory, Theme::Jungle, 2), "scores_Memory_Animals_Jungle_2");

    int deletedEvents = 0;
    auto token = service.HighscoresDeleted.Add([&] { ++deletedEvents; });
    service.SetCurrentTheme(Theme::Jungle);
    service.DeleteAllScores();
    // One event for the whole deletion, although three tables go.
    EXPECT_EQ(deletedEvents, 1);
    EXPECT_FALSE(store->HasKey("scores_Memory_Animals_Jungle_1"));
    EXPECT_FALSE(store->HasKey("scores_Memory_Animals_Jungle_2"));
    // The fixture catalogue does not offer this game in Jungle, yet its Jungle table is deleted
    // too.
    EXPECT_FALSE(store->HasKey("scores_Ball_Default_Jungle_1"));
    EXPECT_TRUE(store->HasKey(kept));
    service.HighscoresDeleted.Remove(token);
}

TEST_F(AppInfoServiceTest, MissingOrBrokenCatalogueIsLoggedAndLeavesItEmpty) {
    for (const char* folder : {"empty", "broken"}) {
        Engine::Assets assets(FIXTURES / folder);
        // A new capture for each folder, so the error of the first cannot satisfy the check for
        // the second.
        Engine::LogCapture log;
        AppInfoService service(*store, assets);
        EXPECT_TRUE(service.GameInfoList().empty()) << folder;
        EXPECT_TRUE(log.Contains("GameInfo/GameInfoList", Engine::LogLevel::Error)) << folder;
    }
}
