/*
 * Checks how JSON text becomes typed records and how records become text again. The macros after
 * the types connect field and enumerator names to the reader and writer, so the tests need no
 * conversion code of their own. A failed read gives an empty result and an error in the log that
 * names the source passed as second argument and, for a wrong value, the key. The defaults in the
 * records are part of the expected results, so changing them breaks tests.
 */
#include "engine/assets/Json.h"
#include "engine/assets/DateTime.h"
#include "engine/assets/JsonMath.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace JsonTestRecords {

enum class Theme { None = 0, Underwater = 1, Jungle = 2, Fantasy = 3, Space = 4 };
ENGINE_JSON_ENUM_OR_NUMBER(Theme, None, Underwater, Jungle, Fantasy, Space)

enum class Mood { Calm, Wild };
// Unlike Theme, this accepts names only: the number 1 for mood is an error in the test of wrong
// values.
ENGINE_JSON_ENUM(Mood, Calm, Wild)

struct Difficulty {
    int id = 0;
    // Not empty, so that a kept default can be told from a field that was reset.
    std::string name = "Leicht";
    float timeLimit = 60.0f;
};
ENGINE_JSON_RECORD(Difficulty, id, name, timeLimit)

struct Game {
    std::string id;
    std::vector<Difficulty> difficulties;
    std::vector<Theme> themes;
    Mood mood = Mood::Wild;
    Engine::Vec2 spawn{1.0f, 2.0f};
};
ENGINE_JSON_RECORD(Game, id, difficulties, themes, mood, spawn)

struct Score {
    std::string name;
    int scorePoints = 0;
    Engine::DateTime timeStamp;
};
ENGINE_JSON_RECORD(Score, name, scorePoints, timeStamp)

}  // namespace JsonTestRecords

namespace {

using namespace JsonTestRecords;
namespace Json = Engine::Json;

TEST(JsonRecordTest, MissingAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // The null timeLimit and the empty second object fall back to the values in Difficulty. The
    // null mood keeps Wild, which is not the first enumerator and so cannot come from zeroing.
    auto game = Json::Read<Game>(
        R"({"id":"Game_Ball","difficulties":[{"id":2,"timeLimit":null,"extra":true},{}],"unknown":{"a":[1]},"mood":null})",
        "test");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->id, "Game_Ball");
    ASSERT_EQ(game->difficulties.size(), 2u);
    EXPECT_EQ(game->difficulties[0].id, 2);
    EXPECT_EQ(game->difficulties[0].name, "Leicht");
    EXPECT_EQ(game->difficulties[0].timeLimit, 60.0f);
    EXPECT_EQ(game->difficulties[1].id, 0);
    EXPECT_TRUE(game->themes.empty());
    EXPECT_EQ(game->mood, Mood::Wild);
    EXPECT_EQ(game->spawn, Engine::Vec2(1.0f, 2.0f));
}

TEST(JsonRecordTest, EnumerationsReadByNameOrNumberWhereAcceptedAndWriteByName) {
    auto game = Json::Read<Game>(R"({"themes":["Jungle","Space",1,0],"mood":"Calm","spawn":{"x":5}})", "test");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->themes, (std::vector<Theme>{Theme::Jungle, Theme::Space, Theme::Underwater, Theme::None}));
    EXPECT_EQ(game->mood, Mood::Calm);
    // Only x is given, so y keeps the 2 from the default in Game.
    EXPECT_EQ(game->spawn, Engine::Vec2(5.0f, 2.0f));

    nlohmann::json written = *game;
    // The themes read as 1 and 0 are written as names too, so the numeric form does not survive a
    // round trip.
    EXPECT_EQ(written["themes"], nlohmann::json({"Jungle", "Space", "Underwater", "None"}));
    EXPECT_EQ(written["mood"], "Calm");
    EXPECT_EQ(Json::EnumName(Theme::Fantasy), "Fantasy");
    EXPECT_EQ(Json::EnumFromName<Theme>("Space"), Theme::Space);
    EXPECT_FALSE(Json::EnumFromName<Theme>("space"));
}

TEST(JsonRecordTest, WrongValuesGiveNoneAndALogLineNamingTheKey) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Keys inside lists are named by their path without an index, as in difficulties.id. The
    // numbers break different limits: 3000000000 is above the largest 32-bit int, 2147483647;
    // 18446744073709551615 is the largest unsigned 64-bit value; -9.2e19 is below even a signed
    // 64-bit integer; and 1e300 fits a double but not a float. Theme has no member for 7.
    const Case cases[] = {
        {R"({"themes":["Jungel"]})", "themes"},
        {R"({"themes":[7]})", "themes"},
        {R"({"themes":[2.5]})", "themes"},
        {R"({"mood":1})", "mood"},
        {R"({"difficulties":[{"id":"drei"}]})", "difficulties.id"},
        {R"({"difficulties":{"id":1}})", "difficulties"},
        {R"({"id":5})", "id"},
        {R"({"difficulties":[{"id":2.5}]})", "difficulties.id: 2.5 is no whole number"},
        {R"({"difficulties":[{"id":-9.2e19}]})", "difficulties.id: -9.2e+19 is out of range"},
        {R"({"difficulties":[{"id":3000000000}]})", "difficulties.id: 3000000000 is out of range"},
        {R"({"difficulties":[{"id":18446744073709551615}]})", "difficulties.id"},
        {R"({"difficulties":[{"timeLimit":1e300}]})", "difficulties.timeLimit: 1e+300 is out of range"},
        {R"([{"id":"Game_Ball"}])", "Game expected an object"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(Json::Read<Game>(c.text, "GameInfo/Test")) << c.text;
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(log.Contains("GameInfo/Test")) << c.text;
        EXPECT_TRUE(log.Contains(c.expected)) << c.text << " -> " << log.Lines()[0];
    }
}

TEST(JsonRecordTest, MalformedTextIsLoggedWithTheBytePosition) {
    // A number beyond a double is a failure of the text too, not an exception out of the caller.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1,, "b": 2})", "'Broken/Doc' at byte 9"},
        {R"({"difficulties": [{"timeLimit": 1e400}]})", "number overflow"},
    };
    // In the first text the second comma is the error, and it is byte 9 counting from 1.
    for (const auto& [text, expected] : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(Json::Parse(text, "Broken/Doc"));
        EXPECT_FALSE(Json::Read<Game>(text, "Broken/Doc"));
        // Parse and Read each report the text once, which makes two errors.
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 2u) << text;
        EXPECT_TRUE(log.Contains(expected)) << log.Lines().at(0);
    }
    // A number written with a decimal point is still accepted for an int when its fraction is
    // zero: 3.0 reads as 3, while 2.5 is refused in the test above.
    auto whole = Json::Read<Game>(R"({"difficulties": [{"id": 3.0}]})", "test");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->difficulties.at(0).id, 3);
}

TEST(JsonRecordTest, WritesCompactUtf8AndDatesAsIsoText) {
    auto stamp =
        Engine::DateTime::FromLocal(2021, 3, 4, 15, 6, 7, Engine::DateTime::Ticks(2'500'000), std::chrono::hours(1));
    ASSERT_TRUE(stamp);
    std::vector<Score> table{{"Jörg Größe", 12, *stamp}, {"kein Name", 9, *stamp}};
    std::string text = Json::Write(table);
    // Umlauts are written as plain UTF-8 and not as escapes, and no spaces stand between the
    // parts.
    EXPECT_EQ(text, R"([{"name":"Jörg Größe","scorePoints":12,"timeStamp":"2021-03-04T15:06:07.25+01:00"},)"
                    R"({"name":"kein Name","scorePoints":9,"timeStamp":"2021-03-04T15:06:07.25+01:00"}])");
    auto back = Json::Read<std::vector<Score>>(text, "scores");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].name, "Jörg Größe");
    EXPECT_EQ((*back)[1].timeStamp, *stamp);

    Engine::LogCapture log;
    // The value is a valid JSON string but no ISO date, so the failure comes from the date
    // conversion and takes the whole record with it.
    EXPECT_FALSE(Json::Read<Score>(R"({"timeStamp":"04.03.2021 15:06"})", "scores"));
    EXPECT_TRUE(log.Contains("timeStamp")) << log.Lines().at(0);
}

}  // namespace
