/*
 * Checks the game registry from two sides. One test reads the build's JSON list from the source
 * tree and compares it with the theme enum, the catalogue asset and the built-in registry, going
 * from registry to list and back so that neither can hold a game the other lacks where they must
 * agree. The other test fills a registry by hand to see how it treats a repeated id, an entry
 * without a scene and an unknown id.
 */
#include "core/GameCatalogue.h"
#include "core/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "games/registry/GameRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Quillet::Games {
namespace {

nlohmann::json BuildList() {
    // A file that does not open reads as empty input, on which parse throws, so a missing list
    // fails the test instead of comparing as an empty one.
    std::ifstream in(std::string(QUILLET_SOURCE_DIR) + "/tools/common/games.json");
    return nlohmann::json::parse(in);
}

// The build's one list of games and themes, the theme enum, the catalogue and the registry must agree:
// the tools make art, clips and music for the list, the build records the tutorials and packs the
// content it names, the program plays what the registry holds.
TEST(GameRegistry, AgreesWithTheBuildListTheThemesAndTheCatalogue) {
    const nlohmann::json list = BuildList();
    const auto themes = list.at("themes").get<std::vector<std::string>>();
    // The enum has one value more than the list. Value 0 is left out of the comparison and value 1
    // pairs with themes[0], hence the shift by one in the loop.
    ASSERT_EQ(themes.size() + 1, ALL_THEMES.size());
    for (std::size_t grade = 1; grade <= themes.size(); ++grade)
        EXPECT_EQ(ThemeName(static_cast<Theme>(grade)), themes[grade - 1]);

    Engine::Assets assets{QUILLET_ASSETS_DIR};
    const GameCatalogue::Result catalogue =
        GameCatalogue::Parse(assets.LoadText(GameCatalogue::ASSET_PATH).value_or(""));
    ASSERT_TRUE(catalogue.readable);
    // Returns a pointer into `list`, which stays valid because the list is const and outlives the
    // lambda's uses.
    const auto listed = [&list](const std::string& id) -> const nlohmann::json* {
        for (const nlohmann::json& game : list.at("games"))
            if ("Game_" + game.at("name").get<std::string>() == id) return &game;
        return nullptr;
    };
    for (const auto& info : catalogue.games) EXPECT_NE(listed(info->id), nullptr) << info->id;

    const GameRegistry& registry = GameRegistry::BuiltIn();
    ASSERT_FALSE(registry.Entries().empty());
    for (const GameEntry& entry : registry.Entries()) {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(std::ranges::any_of(catalogue.games, [&entry](const auto& info) { return info->id == entry.id; }));
        EXPECT_TRUE(entry.buildScene && entry.addAutoPlayer);
        const nlohmann::json* game = listed(entry.id);
        ASSERT_NE(game, nullptr);
        // A key absent from the list counts as no content or not recorded, and the entry must hold
        // that same default.
        EXPECT_EQ(game->value("content", ""), entry.contentFile);
        EXPECT_EQ(game->value("recorded", false), entry.recordsTutorial);
        EXPECT_TRUE(assets.LoadText(entry.contentFile).has_value()) << "the build packs " << entry.contentFile;
    }
    // A game the build records or packs content for is one the program plays.
    for (const nlohmann::json& game : list.at("games")) {
        if (!game.contains("content") && !game.value("recorded", false)) continue;
        EXPECT_NE(registry.Find("Game_" + game.at("name").get<std::string>()), nullptr) << game.dump();
    }
}

TEST(GameRegistry, RegistersEveryScenePlacesALaterEntryOverAnEarlierAndFindsByIdOnly) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    GameRegistry registry;
    int first = 0;
    int second = 0;
    // Each of the two Game_A entries raises its own counter, so the counts below tell which one
    // was used.
    registry.Add({.id = "Game_A", .registerDesigns = [&first](Engine::PrefabRegistry&) { ++first; }});
    registry.Add({.id = "Game_B", .buildScene = [](Engine::Scene&) {}});
    registry.Add({.id = "Game_A", .registerDesigns = [&second](Engine::PrefabRegistry&) { ++second; }});
    // The replacement keeps the place of the entry it replaces: Game_A stays ahead of Game_B
    // although its second version was added last.
    EXPECT_EQ(registry.Ids(), (std::vector<std::string>{"Game_A", "Game_B"}));
    registry.RegisterScenes(app.Scenes(), Engine::Assets::Main());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(app.Scenes().HasScene("Game_B"));
    EXPECT_FALSE(app.Scenes().HasScene("Game_A")) << "an entry without a scene registers none";
    EXPECT_EQ(registry.Find("Game_C"), nullptr);
    ASSERT_NE(registry.Find("Game_B"), nullptr);
    EXPECT_EQ(registry.Find("Game_B")->id, "Game_B");
}

}
}
