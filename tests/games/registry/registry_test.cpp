/*
 * Cross-checks four places that name the games and themes, then tests the registry's own rules.
 * The first test reads the build's JSON list from the source tree and the catalogue from the
 * assets, and compares both with the theme enum and the built-in registry. The second fills a
 * registry of its own with small fake entries, so it doesn't depend on which games are built in.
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
    std::ifstream in(std::string(QUILLET_SOURCE_DIR) + "/tools/common/games.json");
    return nlohmann::json::parse(in);
}

// The build's one list of games and themes, the theme enum, the catalogue and the registry must agree:
// the tools make art, clips and music for the list, the program plays what the registry holds.
TEST(GameRegistry, AgreesWithTheBuildListTheThemesAndTheCatalogue) {
    const nlohmann::json list = BuildList();
    const auto themes = list.at("themes").get<std::vector<std::string>>();
    ASSERT_EQ(themes.size() + 1, ALL_THEMES.size());
    // Grades start at 1 because the enum has one value more than the list: themes[0] is compared
    // with enum value 1, and value 0 has no partner here.
    for (std::size_t grade = 1; grade <= themes.size(); ++grade)
        EXPECT_EQ(ThemeName(static_cast<Theme>(grade)), themes[grade - 1]);

    const auto games = list.at("games").get<std::vector<std::string>>();
    Engine::Assets assets{QUILLET_ASSETS_DIR};
    const GameCatalogue::Result catalogue =
        GameCatalogue::Parse(assets.LoadText(GameCatalogue::ASSET_PATH).value_or(""));
    ASSERT_TRUE(catalogue.readable);
    // This goes one way only: a catalogue id without its "Game_" prefix must be in the list, but a
    // listed game may be absent from the catalogue.
    for (const auto& info : catalogue.games)
        EXPECT_NE(std::ranges::find(games, info->id.substr(std::string("Game_").size())), games.end()) << info->id;

    // With no entries the loop below would pass without checking anything.
    ASSERT_FALSE(GameRegistry::BuiltIn().Entries().empty());
    for (const GameEntry& entry : GameRegistry::BuiltIn().Entries()) {
        EXPECT_TRUE(std::ranges::any_of(catalogue.games, [&entry](const auto& info) { return info->id == entry.id; }))
            << entry.id;
        EXPECT_TRUE(entry.registerScene && entry.addAutoPlayer) << entry.id;
    }
}

TEST(GameRegistry, RegistersEveryScenePlacesALaterEntryOverAnEarlierAndFindsByIdOnly) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    GameRegistry registry;
    int first = 0;
    int second = 0;
    registry.Add({"Game_A", [&first](Engine::SceneManager&, Engine::Assets&) { ++first; }, {}});
    registry.Add(
        {"Game_B",
         [](Engine::SceneManager& scenes, Engine::Assets&) { scenes.RegisterScene("Game_B", [](Engine::Scene&) {}); },
         {}});
    // The two counters show which "Game_A" function ran: the later entry replaces the earlier one,
    // so three adds leave two ids.
    registry.Add({"Game_A", [&second](Engine::SceneManager&, Engine::Assets&) { ++second; }, {}});
    EXPECT_EQ(registry.Ids(), (std::vector<std::string>{"Game_A", "Game_B"}));
    registry.RegisterScenes(app.Scenes(), Engine::Assets::Main());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(app.Scenes().HasScene("Game_B"));
    EXPECT_EQ(registry.Find("Game_C"), nullptr);
    ASSERT_NE(registry.Find("Game_B"), nullptr);
    EXPECT_EQ(registry.Find("Game_B")->id, "Game_B");
}

}
}
