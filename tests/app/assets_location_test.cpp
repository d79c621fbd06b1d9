/*
 * Checks how LocateAssets picks the assets folder and how a failed search is reported. Each test
 * lays out real folders under one temporary root, asks for a location with an explicit folder or
 * an empty path, a binary path and the layout, and compares the folder found and the list of
 * places tried. A folder counts once it holds GameInfo/GameInfoList.json, which is the file
 * MakeAssets writes.
 */
#include "app/AssetsLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Quillet::App::AssetsLayout;
using Quillet::App::AssetsLocation;
using Quillet::App::LocateAssets;

// A prefix with an installed binary, a build tree with its binary and assets, and a folder given by hand.
class AssetsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(_root);
        fs::create_directories(prefix / "bin");
        fs::create_directories(layout.buildTree);
    }
    void TearDown() override { fs::remove_all(_root); }

    static void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder / "GameInfo");
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the search runs.
        std::ofstream(folder / "GameInfo" / "GameInfoList.json") << "[]";
    }

    // The process id keeps test processes running side by side apart. The paths below are built
    // from this one, so it has to stay the first member.
    const fs::path _root = fs::temp_directory_path() / ("quillet_assets_location_" + std::to_string(getpid()));
    const fs::path prefix = _root / "prefix";
    const fs::path installed = prefix / "share" / "quillet";
    const fs::path installedBinary = prefix / "bin" / "quillet";
    // The first entry is relative to the binary's folder: from prefix/bin it leads to
    // prefix/share/quillet, from build it leads to share/quillet directly under the root.
    const AssetsLayout layout{"../share/quillet", _root / "build", _root / "build" / "assets"};
    const fs::path builtBinary = layout.buildTree / "quillet";
    const fs::path chosen = _root / "chosen";
};

TEST_F(AssetsLocationTest, FindsTheFirstFolderThatHoldsAssets) {
    // The first three flags say which folders get assets, chooses passes the explicit folder, and
    // fromBuild searches from the built binary instead of the installed one.
    struct Case {
        const char* name;
        bool installedAssets, buildAssets, chosenAssets, chooses, fromBuild;
        std::vector<fs::path> tried;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {"installed beside the binary", true, true, false, false, false, {installed}, installed},
        {"installed binary ignores the build tree", false, true, false, false, false, {installed}, std::nullopt},
        {"built binary falls back on its build tree",
         false,
         true,
         false,
         false,
         true,
         {_root / "share" / "quillet", layout.buildAssets},
         layout.buildAssets},
        {"an explicit folder wins", true, true, true, true, false, {chosen}, chosen},
        {"a missing explicit folder is not replaced", true, true, false, true, false, {chosen}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case removes the folders of the case before
        // it.
        fs::remove_all(installed);
        fs::remove_all(layout.buildAssets);
        fs::remove_all(chosen);
        if (c.installedAssets) MakeAssets(installed);
        if (c.buildAssets) MakeAssets(layout.buildAssets);
        if (c.chosenAssets) MakeAssets(chosen);
        const AssetsLocation location =
            LocateAssets(c.chooses ? chosen : fs::path(), c.fromBuild ? builtBinary : installedBinary, layout);
        EXPECT_EQ(location.folder, c.found);
        EXPECT_EQ(location.tried, c.tried);
    }
}

// The player's data folder ~/.local/share/quillet is where a program in ~/.local/bin looks first.
TEST_F(AssetsLocationTest, AFolderWithoutTheCatalogueIsNoAssetsFolder) {
    fs::create_directories(installed);
    // Creates an empty file, so the installed folder exists and has content but no catalogue.
    std::ofstream(installed / "store.db") << "";
    MakeAssets(layout.buildAssets);
    EXPECT_FALSE(LocateAssets({}, installedBinary, layout).folder);
    EXPECT_EQ(LocateAssets({}, builtBinary, layout).folder, layout.buildAssets);
}

TEST_F(AssetsLocationTest, TheErrorNamesEveryFolderLookedIn) {
    const AssetsLocation location = LocateAssets({}, builtBinary, layout);
    // Nothing called MakeAssets here, so both places of the built binary fail and both must be in
    // the message.
    ASSERT_FALSE(location.folder);
    const std::string message = Quillet::App::DescribeMissingAssets(location);
    EXPECT_NE(message.find((_root / "share" / "quillet").string()), std::string::npos) << message;
    EXPECT_NE(message.find(layout.buildAssets.string()), std::string::npos) << message;
    EXPECT_NE(message.find("--assets"), std::string::npos) << message;
}

}
