/*
 * Feeds catalogue texts to the parser and checks the games and the list of problems that come back
 * together. Bad parts are dropped and reported while the rest of an entry stays; an entry left
 * without a design goes as a whole, and a text that is no catalogue at all gives no games and one
 * problem. The texts come from fixtures, from strings in the tests and from the catalogue the app
 * is packed with.
 */
#include "core/GameCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Quillet;

namespace {

// A file that cannot be opened gives an empty string, which the parser then reports as unreadable.
std::string ReadFixture(const std::string& relative) {
    std::ifstream file(std::string(QUILLET_TEST_FIXTURES) + "/core/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks for a part of a message, so the tests hold on to the reported value or name and leave the
// rest of the wording free.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& problem : problems)
        if (problem.find(part) != std::string::npos) return true;
    return false;
}

}

TEST(GameCatalogue, ReadsEntriesInFileOrderWithDefaultsForMissingKeys) {
    const auto result = GameCatalogue::Parse(ReadFixture("catalogue/GameInfo/GameInfoList.json"));
    ASSERT_TRUE(result.readable);
    // The entry Game_NoDesign is not among the three: it was dropped and is named in the problems
    // below.
    ASSERT_EQ(result.games.size(), 3u);
    EXPECT_EQ(result.games[0]->id, "Game_Memory");
    EXPECT_EQ(result.games[1]->id, "Game_Ball");
    EXPECT_EQ(result.games[2]->id, "Game_Packing");

    const GameInfo& memory = *result.games[0];
    EXPECT_EQ(memory.shortInfo, "Finde die Paare aus Bild und Wort.");
    EXPECT_EQ(memory.tutorialVideo, "memory_tutorial");
    ASSERT_EQ(memory.difficulties.size(), 3u);
    // Position and id differ: the second difficulty, at index 1, has the id 2.
    EXPECT_EQ(memory.difficulties[1], (GameDifficulty{2, "Mittel", 75.5f}));
    EXPECT_EQ(memory.themes, (std::vector<Theme>{Theme::Jungle, Theme::Space}));
    EXPECT_TRUE(memory.IsOfferedIn(Theme::Jungle));
    EXPECT_FALSE(memory.IsOfferedIn(Theme::Underwater));
    EXPECT_EQ(memory.graphicDesigns[0], (GameGraphicDesign{"Memory_Animals", "Tiere"}));
    // The selections and the current theme belong to a running app, so a freshly read entry has
    // them unset.
    EXPECT_FALSE(memory.SelectedDifficulty);
    EXPECT_FALSE(memory.SelectedGraphicDesign);
    EXPECT_EQ(memory.CurrentTheme, Theme::None);

    const GameInfo& ball = *result.games[1];
    EXPECT_EQ(ball.themes, (std::vector<Theme>{Theme::Underwater, Theme::Space}));
    EXPECT_EQ(ball.shortInfo, "");
    EXPECT_EQ(ball.graphicDesigns[0].title, "");
    EXPECT_TRUE(Mentions(result.problems, "\"Unknown\""));
    EXPECT_TRUE(Mentions(result.problems, "9"));

    const GameInfo& packing = *result.games[2];
    EXPECT_EQ(packing.gameTitle, "");
    EXPECT_EQ(packing.shortInfo, "Packe den Koffer für die Reise.");
    // An entry without difficulties is kept, unlike one without designs.
    EXPECT_TRUE(packing.difficulties.empty());
    EXPECT_TRUE(Mentions(result.problems, "\"gameTitle\""));
    EXPECT_TRUE(Mentions(result.problems, "Game_NoDesign"));
}

TEST(GameCatalogue, DifficultyLookupTakesTheFirstMatch) {
    const auto result = GameCatalogue::Parse(ReadFixture("catalogue/GameInfo/GameInfoList.json"));
    ASSERT_FALSE(result.games.empty());
    const GameInfo& memory = *result.games[0];
    ASSERT_TRUE(memory.GetGameDifficultyById(2));
    // The lookup goes by id and not by position: 2 finds "Mittel" at index 1, while an id that no
    // difficulty has gives an empty result.
    EXPECT_EQ(memory.GetGameDifficultyById(2)->name, "Mittel");
    EXPECT_FALSE(memory.GetGameDifficultyById(7));
}

TEST(GameCatalogue, UnreadableTextGivesAnEmptyCatalogue) {
    // Broken JSON, valid JSON with an object at the top where the list belongs, and no text at all
    // are treated alike.
    for (const std::string& text :
         {ReadFixture("broken/GameInfo/GameInfoList.json"), std::string("{\"id\": 1}"), std::string()}) {
        const auto result = GameCatalogue::Parse(text);
        EXPECT_FALSE(result.readable) << text;
        EXPECT_TRUE(result.games.empty()) << text;
        EXPECT_EQ(result.problems.size(), 1u) << text;
    }
}

TEST(GameCatalogue, PackedCatalogueReadsWithoutProblems) {
    std::ifstream file(std::string(QUILLET_SOURCE_DIR) + "/assets/GameInfo/GameInfoList.json");
    ASSERT_TRUE(file) << "the packed catalogue is missing";
    std::stringstream text;
    text << file.rdbuf();
    const auto result = GameCatalogue::Parse(text.str());
    EXPECT_TRUE(result.readable);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_FALSE(result.games.empty());
    // Stricter than the parser, which accepts a game without difficulties: the packed games must
    // have some.
    for (const auto& game : result.games) {
        EXPECT_FALSE(game->difficulties.empty()) << game->id;
        EXPECT_FALSE(game->themes.empty()) << game->id;
    }
}

TEST(GameCatalogue, OutOfRangeDifficultiesAndDesignsWithoutIdAreReportedAndDropped) {
    // The first id is 2^32 + 1 and would turn into a valid 1 if cut to 32 bits; the second lies
    // one below the smallest 32-bit number, the third is the largest unsigned 64-bit one.
    // 2147483647 is the largest id that fits and has to stay. Of the time limits, -5 is negative
    // and 1e300 is too large for a float.
    const auto result = GameCatalogue::Parse(R"([{"id": "Game_Memory",
        "difficulties": [{"id": 4294967297, "name": "Umlauf", "timeLimit": 60},
                         {"id": -2147483649, "name": "Unten", "timeLimit": 60},
                         {"id": 18446744073709551615, "name": "Riesig", "timeLimit": 60},
                         {"id": 1, "name": "Leicht", "timeLimit": 60},
                         {"id": 2, "name": "Rückwärts", "timeLimit": -5},
                         {"id": 3, "name": "Endlos", "timeLimit": 1e300},
                         {"id": 2147483647, "name": "Schwer", "timeLimit": 0.5}],
        "graphicDesigns": [{"title": "Ohne Namen"}, {"id": "", "title": "Leer"}, {"id": "Memory_Animals", "title": "Tiere"}]}])");
    ASSERT_EQ(result.games.size(), 1u);
    const GameInfo& memory = *result.games[0];
    EXPECT_EQ(memory.difficulties, (std::vector<GameDifficulty>{{1, "Leicht", 60.0f}, {2147483647, "Schwer", 0.5f}}));
    EXPECT_EQ(memory.graphicDesigns, (std::vector<GameGraphicDesign>{{"Memory_Animals", "Tiere"}}));
    // Bad ids are reported by their value, bad time limits by position, counted from zero over the
    // list as written: "Rückwärts" is the fifth entry and so difficulty 4, even though three
    // before it were dropped.
    for (const char* reported : {"4294967297", "-2147483649", "18446744073709551615", "difficulty 4: time limit",
                                 "difficulty 5: time limit", "design 0: has no id", "design 1: has no id"})
        EXPECT_TRUE(Mentions(result.problems, reported)) << reported;
    // Three ids, two time limits and two designs make seven. The title, short info and themes this
    // entry leaves out add no problem.
    EXPECT_EQ(result.problems.size(), 7u);

    // The design has a title but no id, so it is dropped first, and the entry is then judged by
    // what remains.
    const auto designless = GameCatalogue::Parse(R"([{"id": "Game_Ball", "graphicDesigns": [{"title": "Ball"}]}])");
    EXPECT_TRUE(designless.games.empty()) << "an entry left without designs goes as well";
}
