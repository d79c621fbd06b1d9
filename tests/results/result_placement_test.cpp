/*
 * Follows a new result from its score to the layout that shows it and into the stored table.
 * ScoreData::NewPlace turns the table and the score into a place counted from 0, PlacementFor
 * picks one of five layouts for it, and that layout's ShowScores fills the neighbouring rows and
 * the new result box. SubmitScore then stores what the last ShowScores was given together with the
 * typed name, so it has to come second. A separate test covers the date format of a table row.
 */
#include "core/ScoreData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "results/ResultPlacementHelperBase.h"
#include "ui/score/NewResultBox.h"
#include "ui/score/ScoreEntryView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Quillet;
using namespace Quillet::UI;
using namespace Quillet::Results;
using Placement = ResultPlacementHelperBase::Placement;

namespace {

Engine::Text* Label(Engine::GameObject& parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Engine::Text>();
}

Engine::Ref<ScoreEntryView> Row(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* row = Engine::GameObject::Create(name, parent);
    auto* view = row->AddComponent<ScoreEntryView>();
    view->placeText = Label(*row, "Place");
    // As wide as the name column of a table row, so a typical name fits it.
    view->nameText = Label(*row, "Name");
    view->nameText->transform().SetSizeDelta({470.0f, 80.0f});
    view->pointsText = Label(*row, "Points");
    return view;
}

// The five layouts side by side, each with its rows and its own new result box.
class ResultPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Services().Bind(store);
        root = Engine::GameObject::Create("Result");
        auto& hs = Add<HighscorePlacementHelper>("Highscore");
        // Each assignment wires a row into its helper and lists it here as well. The list order is
        // the order in which Shown reports the rows, so it must match the expected rows in the
        // test cases.
        rows[Placement::Highscore] = {hs._2nd = Row(hs.gameObject(), "2nd"), hs._3rd = Row(hs.gameObject(), "3rd")};
        auto& second = Add<SecondPlacementHelper>("Second");
        rows[Placement::Second] = {second._1st = Row(second.gameObject(), "1st"),
                                   second._3rd = Row(second.gameObject(), "3rd")};
        auto& third = Add<ThirdPlacementHelper>("Third");
        rows[Placement::Third] = {third._1st = Row(third.gameObject(), "1st"),
                                  third._2nd = Row(third.gameObject(), "2nd"),
                                  third._4th = Row(third.gameObject(), "4th")};
        auto& last = Add<LastPlacementHelper>("Last");
        rows[Placement::Last] = {last._1st = Row(last.gameObject(), "1st"),
                                 last._2ndLast = Row(last.gameObject(), "2ndLast")};
        auto& other = Add<DefaultPlacementHelper>("Default");
        rows[Placement::Default] = {other._1st = Row(other.gameObject(), "1st"),
                                    other._beforeNew = Row(other.gameObject(), "beforeNew"),
                                    other._afterNew = Row(other.gameObject(), "afterNew")};
        record->id = "Game_Memory";
        record->graphicDesigns = {{"Memory_Animals", "Tiere"}};
        record->difficulties = {{1, "leicht", 60.0f}};
        record->SelectedDifficulty = record->difficulties[0];
        record->CurrentTheme = Theme::Jungle;
    }

    // Builds a layout with its new result box and files it under the number of helpers so far, so
    // the first gets 0 and the fifth 4. Helper() looks it up by the numeric value of a Placement,
    // so SetUp must add the layouts in the order of that enum.
    template <class Helper>
    Helper& Add(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name, *root);
        auto* helper = object->AddComponent<Helper>();
        Engine::GameObject* box = Engine::GameObject::Create("NewResultBox", *object);
        auto* result = box->AddComponent<NewResultBox>();
        result->Place = Label(*box, "Place");
        result->Score = Label(*box, "Score");
        Engine::GameObject* input = Engine::GameObject::Create("NameInput", *box);
        result->NameInput = input->AddComponent<Engine::InputField>();
        helper->newResultBox = result;
        helpers[static_cast<int>(helpers.size())] = helper;
        return *helper;
    }

    ResultPlacementHelperBase& Helper(Placement placement) { return *helpers.at(static_cast<int>(placement)); }

    // What the chosen layout's rows show: "place name" for each shown row, "-" for a hidden one.
    std::vector<std::string> Shown(Placement placement) {
        std::vector<std::string> shown;
        // Text left in a hidden row is not reported, so an old name there cannot upset a
        // comparison.
        for (const auto& row : rows[placement])
            shown.push_back(row->gameObject().activeSelf() ? row->placeText->text() + " " + row->nameText->text()
                                                           : "-");
        return shown;
    }

    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::KeyValueStore store;
    Engine::GameObject* root = nullptr;
    std::map<int, Engine::Ref<ResultPlacementHelperBase>> helpers;
    std::map<Placement, std::vector<Engine::Ref<ScoreEntryView>>> rows;
    std::shared_ptr<GameInfo> record = std::make_shared<GameInfo>();
};

// Keeps the given order and does not sort, so points must be passed from highest to lowest. The
// name repeats the points, as in "P12", which lets a row show which entry it displays; entries
// with equal points look the same.
std::vector<ScoreEntry> Table(const std::vector<std::int32_t>& points) {
    std::vector<ScoreEntry> table;
    for (std::int32_t p : points) table.push_back({"P" + std::to_string(p), p, Engine::DateTime::Now()});
    return table;
}

TEST_F(ResultPlacementTest, TheNewResultTakesItsPlaceWithTheRightNeighbours) {
    struct Case {
        std::vector<std::int32_t> table;
        std::int32_t score;
        Placement placement;
        std::string place;
        std::vector<std::string> rows;
    };
    // A tie places the new score below its equals: with 12 and 9 in the table, another 9 gets
    // index 2 and shows "3.". Entries below the new one move down a number, so P9 becomes "3."
    // when a 10 comes in. The first three places keep their own layouts even at the end of the
    // table; Last is used only from index 3 on, when the index equals the table size, as for 0
    // against 20, 15 and 10.
    const std::vector<Case> cases = {
        {{}, 0, Placement::Highscore, "1.", {"-", "-"}},
        {{8}, 9, Placement::Highscore, "1.", {"2. P8", "-"}},
        {{12, 9, 4}, 20, Placement::Highscore, "1.", {"2. P12", "3. P9"}},
        {{12}, 12, Placement::Second, "2.", {"1. P12", "-"}},
        {{12, 9}, 10, Placement::Second, "2.", {"1. P12", "3. P9"}},
        {{12, 9}, 9, Placement::Third, "3.", {"1. P12", "2. P9", "-"}},
        {{12, 9, 9, 1}, 5, Placement::Default, "4.", {"1. P12", "3. P9", "5. P1"}},
        {{20, 15, 10}, 11, Placement::Third, "3.", {"1. P20", "2. P15", "4. P10"}},
        {{20, 15, 10}, 0, Placement::Last, "4.", {"1. P20", "3. P10"}},
        {{20, 15, 10, 5}, 3, Placement::Last, "5.", {"1. P20", "4. P5"}},
        {{20, 15, 10, 5, 1}, 6, Placement::Default, "4.", {"1. P20", "3. P10", "5. P5"}},
        {{20, 15, 10, 5, 1}, 1, Placement::Last, "6.", {"1. P20", "5. P1"}},
    };
    // Layouts are used again by later cases with other tables, so ShowScores must also bring back
    // rows that an earlier case hid.
    for (const Case& c : cases) {
        const std::vector<ScoreEntry> table = Table(c.table);
        const std::int32_t newPlace = ScoreData::NewPlace(table, c.score);
        const Placement placement = ResultPlacementHelperBase::PlacementFor(newPlace, table.size());
        // Stops here on a mismatch, since the rows of another layout could not be compared with
        // the expected ones.
        ASSERT_EQ(placement, c.placement) << "score " << c.score;
        ResultPlacementHelperBase& helper = Helper(placement);
        helper.ShowScores(record, table, c.score, newPlace);
        EXPECT_EQ(Shown(placement), c.rows) << "score " << c.score;
        EXPECT_EQ(helper.newResultBox->Place->text(), c.place);
        EXPECT_EQ(helper.newResultBox->Score->text(), std::to_string(c.score));
    }
}

// An empty name field stores "kein Name" but remembers the empty text, so the next result starts empty
// again; the entry goes into the table of the theme the result was shown for, once.
TEST_F(ResultPlacementTest, SubmitStoresOnceUnderTheThemeTheResultWasShownFor) {
    ResultPlacementHelperBase& helper = Helper(Placement::Highscore);
    store.SetString(ScoreData::LAST_USED_NAME_KEY, "Lea");
    helper.ShowScores(record, {}, 7, 0);
    EXPECT_EQ(helper.newResultBox->NameInput->text(), "Lea");
    helper.newResultBox->NameInput->SetText("");
    // The theme changes between showing and submitting; the entry must still land under Jungle,
    // the theme at the time of ShowScores.
    record->CurrentTheme = Theme::Space;
    helper.SubmitScore();
    // A second submit of the same result must add nothing, which the size of 1 below confirms.
    helper.SubmitScore();
    // "unset" would come back if the key did not exist, so this shows that the empty text was
    // really stored.
    EXPECT_EQ(store.GetString(ScoreData::LAST_USED_NAME_KEY, "unset"), "");
    record->CurrentTheme = Theme::Jungle;
    const std::vector<ScoreEntry> stored = ScoreData::GetScoreList(store, record.get(), Theme::Jungle);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "kein Name");
    EXPECT_EQ(stored[0].scorePoints, 7);
    EXPECT_TRUE(ScoreData::GetScoreList(store, record.get(), Theme::Space).empty());

    helper.ShowScores(record, stored, 3, 1);
    EXPECT_EQ(helper.newResultBox->NameInput->text(), "");
}

// A name is shown exactly as typed: a colour tag cannot make a row invisible.
TEST_F(ResultPlacementTest, RowsShowATypedTagAsText) {
    std::vector<ScoreEntry> table = Table({5});
    table[0].name = "<color=#00000000>Tom";
    Helper(Placement::Highscore).ShowScores(record, table, 9, 0);
    // The new 9 beats the only entry, which moves to the first row of this layout, the one for
    // second place.
    const Engine::Ref<ScoreEntryView>& row = rows[Placement::Highscore][0];
    EXPECT_EQ(row->nameText->text(), "<color=#00000000>Tom");
    EXPECT_FALSE(row->nameText->supportRichText());
}

TEST(ScoreEntryView, ShortDateIsTheLocalDayOfTheEntry) {
    // The day comes from the entry's own offset, not from the machine's time zone. 23:30 at +60
    // minutes is already 00:30 on 5 March two hours ahead of UTC, and 00:15 at -300 minutes is
    // still 30 December six hours behind it.
    const auto late = Engine::DateTime::FromLocal(2021, 3, 4, 23, 30, 0, {}, std::chrono::minutes(60)).value();
    EXPECT_EQ(ScoreEntryView::ShortDate(late), "04.03.2021");
    const auto early = Engine::DateTime::FromLocal(2021, 12, 31, 0, 15, 0, {}, std::chrono::minutes(-300)).value();
    EXPECT_EQ(ScoreEntryView::ShortDate(early), "31.12.2021");
}

}
