/*
 * Checks how score tables are kept as JSON text in a key-value store: what AddScore writes, what
 * the readers make of it, and what becomes of text they cannot read. The fixture gives each test a
 * file of its own; a test stores raw text or adds entries, then compares the stored string or the
 * entries read back. A key joins the first design, the theme and the difficulty id, as in
 * scores_Memory_Animals_Jungle_1.
 */
#include "core/ScoreData.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Quillet;

namespace {

// A record with two designs and two difficulties; the key takes the first design.
GameInfo Record(std::int32_t difficulty = 1) {
    GameInfo info;
    info.id = "Game_Memory";
    info.graphicDesigns = {{"Memory_Animals", "Tiere"}, {"Memory_Fruit", "Obst"}};
    info.difficulties = {{1, "leicht", 60.0f}, {2, "schwer", 90.0f}};
    info.SelectedDifficulty = info.GetGameDifficultyById(difficulty);
    return info;
}

ScoreEntry Entry(std::string name, std::int32_t points, int minute = 6) {
    // The ticks make a quarter second and the offset is 60 minutes, so minute 6 is stored as
    // 2021-03-04T15:06:07.25+01:00. The fixed stamp lets tests compare whole strings.
    const auto stamp = Engine::DateTime::FromLocal(2021, 3, 4, 15, minute, 7, Engine::DateTime::Ticks(2'500'000),
                                                   std::chrono::minutes(60));
    return {std::move(name), points, stamp.value()};
}

std::vector<std::int32_t> Points(const std::vector<ScoreEntry>& table) {
    std::vector<std::int32_t> points;
    for (const ScoreEntry& entry : table) points.push_back(entry.scorePoints);
    return points;
}

class ScoreDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run in parallel out of each other's
        // files.
        _folder =
            std::filesystem::temp_directory_path() / ("quillet_scores_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left behind.
        std::filesystem::remove_all(_folder);
        store = std::make_unique<Engine::KeyValueStore>(File());
    }
    void TearDown() override {
        // The store has to let go of its file before the folder is deleted.
        store.reset();
        std::filesystem::remove_all(_folder);
    }
    std::string File() const { return (_folder / Engine::KeyValueStore::FILE_NAME).string(); }

    Engine::LogCapture log;
    std::unique_ptr<Engine::KeyValueStore> store;

private:
    std::filesystem::path _folder;
};

// The stored text is exactly the compact array, readable at once by another connection to the file (the
// write is committed, not waiting for a flush), and the other tables and the other grade stay as they were.
TEST_F(ScoreDataTest, AddScoreWritesTheCompactTableThatAnotherOpeningOfTheFileReads) {
    const GameInfo record = Record(2);
    store->SetString("scores_Memory_Animals_Jungle_1", "[]");
    ScoreData::AddScore(*store, &record, Entry("Lea", 7), Theme::Jungle);
    // Ben is added second but has more points, so his entry comes first in the text; minute 7
    // tells his stamp from Lea's.
    ScoreData::AddScore(*store, &record, Entry("Ben", 12, 7), Theme::Jungle);

    Engine::KeyValueStore reader(File());
    EXPECT_EQ(reader.GetString("scores_Memory_Animals_Jungle_2"),
              R"([{"name":"Ben","scorePoints":12,"timeStamp":"2021-03-04T15:07:07.25+01:00"},)"
              R"({"name":"Lea","scorePoints":7,"timeStamp":"2021-03-04T15:06:07.25+01:00"}])");
    EXPECT_EQ(reader.GetString("scores_Memory_Animals_Jungle_1"), "[]");
    EXPECT_FALSE(reader.HasKey("scores_Memory_Animals_Space_2"));
    const std::vector<ScoreEntry> table = ScoreData::GetScoreList(reader, &record, Theme::Jungle);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].name, "Lea");
    EXPECT_EQ(table[1].timeStamp, Entry("Lea", 7).timeStamp);
    EXPECT_EQ(ScoreData::GetHighestScore(reader, &record, Theme::Jungle)->name, "Ben");
    EXPECT_TRUE(ScoreData::GetScoreList(reader, &record, Theme::Space).empty());
    EXPECT_FALSE(ScoreData::GetHighestScore(reader, &record, Theme::Space).has_value());
}

TEST_F(ScoreDataTest, EqualPointsKeepTheOlderEntryFirst) {
    const GameInfo record = Record();
    // Added from a to e, the pairs with equal points keep that order: b and d with 12, then a and
    // c with 9. The entry with 0 points is kept as well and comes last.
    for (const auto& [name, points] :
         std::vector<std::pair<std::string, int>>{{"a", 9}, {"b", 12}, {"c", 9}, {"d", 12}, {"e", 0}})
        ScoreData::AddScore(*store, &record, Entry(name, points), Theme::Space);
    std::string order;
    for (const ScoreEntry& entry : ScoreData::GetScoreList(*store, &record, Theme::Space)) order += entry.name;
    EXPECT_EQ(order, "bdace");
}

TEST_F(ScoreDataTest, ARecordWithoutADifficultyOrADesignHasNoTable) {
    GameInfo noDifficulty = Record();
    noDifficulty.SelectedDifficulty.reset();
    GameInfo noDesign = Record();
    noDesign.graphicDesigns.clear();
    // A null record is treated like an incomplete one: adding does nothing and the list is empty.
    for (const GameInfo* record : std::vector<const GameInfo*>{&noDifficulty, &noDesign, nullptr}) {
        ScoreData::AddScore(*store, record, Entry("Lea", 7), Theme::Space);
        EXPECT_TRUE(ScoreData::GetScoreList(*store, record, Theme::Space).empty());
    }
    // The first key is what an empty design name would give, the second belongs to the complete
    // record; neither may appear.
    EXPECT_FALSE(store->HasKey("scores__Space_1"));
    EXPECT_FALSE(store->HasKey("scores_Memory_Animals_Space_1"));
}

// The new entry goes into the stored text behind every entry with as many points; what the game does not
// read (spacing, extra fields, braces inside names) stays as stored, and an unsorted table is sorted.
TEST_F(ScoreDataTest, AddScoreKeepsTheStoredTextAroundTheNewEntry) {
    const GameInfo record = Record();
    const std::string key = "scores_Memory_Animals_Jungle_1";
    // The text AddScore writes for Lea's 4 points, which has to turn up unchanged in each result.
    const std::string added = R"({"name":"Lea","scorePoints":4,"timeStamp":"2021-03-04T15:06:07.25+01:00"})";
    struct Case {
        std::string stored;
        std::string written;
    };
    // In turn: an empty array; 5 points with a bracket inside a string, the new 4 going behind; a
    // tie at 4 with a quote and braces in the name, the new entry going between it and 3; a lone
    // 3, so the new entry goes in front; and 1 before 5, which ends up as 5, 4, 1.
    const std::vector<Case> cases = {
        {"[]", "[" + added + "]"},
        {R"([ {"name":"a","scorePoints":5,"extra":[1,{"x":"]"}]} ])",
         R"([ {"name":"a","scorePoints":5,"extra":[1,{"x":"]"}]},)" + added + " ]"},
        {R"([{"name":"a\"}{","scorePoints":4},{"scorePoints":3}])",
         R"([{"name":"a\"}{","scorePoints":4},)" + added + R"(,{"scorePoints":3}])"},
        {R"([{"scorePoints":3}])", "[" + added + R"(,{"scorePoints":3}])"},
        {R"([{"scorePoints":1},{"scorePoints":5}])", R"([{"scorePoints":5},)" + added + R"(,{"scorePoints":1}])"},
    };
    for (const Case& c : cases) {
        store->SetString(key, c.stored);
        ScoreData::AddScore(*store, &record, Entry("Lea", 4), Theme::Jungle);
        EXPECT_EQ(store->GetString(key), c.written) << c.stored;
    }
    // These texts could all be read, so no copy was put aside.
    EXPECT_FALSE(store->HasKey(key + ".unreadable"));
}

// A value that is no table, or holds entries that cannot be read, is never lost to the next add: the whole
// text is copied aside first, and a second add keeps the first copy.
TEST_F(ScoreDataTest, AnUnreadableTableIsKeptAsideBeforeTheNextAddRewritesIt) {
    const GameInfo record = Record();
    const std::string key = "scores_Memory_Animals_Fantasy_1";
    // The entry with a word for its points is dropped, while a number for a name does not stop the
    // third entry from being read. That leaves 5 and 3.
    const std::string broken = R"([{"name":"Mia","scorePoints":5,"timeStamp":"2021-03-04T15:06:07+01:00"},)"
                               R"({"name":"Tom","scorePoints":"viele"},{"name":7,"scorePoints":3}])";
    struct Case {
        std::string stored;
        std::vector<std::int32_t> readable;
    };
    for (const Case& c : {Case{"{kaputt", {}}, Case{R"({"scorePoints":4})", {}}, Case{broken, {5, 3}}}) {
        // Without a clean store the copy from the case before would still hold the .unreadable
        // key.
        store->DeleteAll();
        store->SetString(key, c.stored);
        EXPECT_EQ(Points(ScoreData::GetScoreList(*store, &record, Theme::Fantasy)), c.readable) << c.stored;
        EXPECT_FALSE(store->HasKey(key + ".unreadable")) << "reading alone writes nothing";

        ScoreData::AddScore(*store, &record, Entry("Lea", 4), Theme::Fantasy);
        EXPECT_EQ(store->GetString(key + ".unreadable"), c.stored);
        std::vector<std::int32_t> expected = c.readable;
        // The table runs from high to low, so the search with greater finds the place behind
        // entries with as many points: 5, 3 becomes 5, 4, 3.
        expected.insert(std::upper_bound(expected.begin(), expected.end(), 4, std::greater<>()), 4);
        EXPECT_EQ(Points(ScoreData::GetScoreList(*store, &record, Theme::Fantasy)), expected) << c.stored;

        // A second broken text is copied to a numbered key of its own instead of over the first
        // copy.
        store->SetString(key, "nochmal kaputt");
        ScoreData::AddScore(*store, &record, Entry("Lea", 4), Theme::Fantasy);
        EXPECT_EQ(store->GetString(key + ".unreadable"), c.stored);
        EXPECT_EQ(store->GetString(key + ".unreadable-2"), "nochmal kaputt");
    }
    EXPECT_TRUE(log.Contains("no list of scores"));
}

// Quotes, backslashes and tags go through the JSON writer and come back exactly as typed.
TEST_F(ScoreDataTest, ANameWithQuotesBackslashesAndTagsIsStoredLiterally) {
    const GameInfo record = Record();
    // A raw string, so the name really holds two quotes and one backslash. Each of them gains a
    // backslash in the JSON text, while the angle brackets stay as they are.
    const std::string name = R"(<b>"Jo\"</b>)";
    ScoreData::AddScore(*store, &record, Entry(name, 3), Theme::Underwater);
    EXPECT_EQ(store->GetString("scores_Memory_Animals_Underwater_1"),
              R"([{"name":"<b>\"Jo\\\"</b>","scorePoints":3,"timeStamp":"2021-03-04T15:06:07.25+01:00"}])");
    EXPECT_EQ(ScoreData::GetScoreList(*store, &record, Theme::Underwater).at(0).name, name);
}

// Names written by another version or by hand are read as a typed name is stored: controls out, cut
// after twenty letters, "kein Name" for none.
TEST_F(ScoreDataTest, StoredNamesAreReadCleanedAndCut) {
    const GameInfo record = Record();
    // The \n is a JSON escape and becomes a line break only on reading, where it is then dropped.
    // A missing name is treated like an empty one.
    store->SetString("scores_Memory_Animals_Underwater_1",
                     R"([{"name":"Lea\nMarie","scorePoints":9},{"name":"WWWWWWWWWWWWWWWWWWWWWWWWW","scorePoints":8},)"
                     R"({"name":"","scorePoints":7},{"scorePoints":6}])");
    std::vector<std::string> names;
    for (const ScoreEntry& entry : ScoreData::GetScoreList(*store, &record, Theme::Underwater))
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"LeaMarie", std::string(20, 'W'), "kein Name", "kein Name"}));
}

TEST(ScoreEntry, CleanNameStripsControlsAndCutsAfterTwentyLetters) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // Letters are counted, not bytes: umlauts take two bytes in UTF-8, yet twenty are kept. The
    // line breaks U+0085 and U+2028 go out like the ASCII controls. Spaces are no controls, so a
    // name made only of them stays, whereas one left empty by the cleaning becomes "kein Name".
    const std::vector<Case> cases = {
        {"", "kein Name"},
        {"\n\t\x7f", "kein Name"},
        {"   ", "   "},
        {"Lea\nMarie\r", "LeaMarie"},
        {"Jö\xc2\x85rg\xe2\x80\xa8!", "Jörg!"},
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreEntry::CleanName(c.typed), c.stored) << c.typed;
}

}
