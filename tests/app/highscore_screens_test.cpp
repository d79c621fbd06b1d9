/*
 * Drives the highscore overview, the table of a single game and the delete dialog through the
 * running app, by pressing their buttons and the back key. A test that needs scores puts them into
 * the session's store before it opens the overview through the footer; it then lets simulated time
 * pass and compares labels, dots, visibility and navigation state. The last test mixes such
 * actions at random and checks the same kind of rules after each step.
 */
#include "MenuFixture.h"

#include "core/AndroidBackButtonService.h"
#include "core/ScoreData.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/RandomGenerator.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/DialogDeleteScoresNavView.h"
#include "results/HighscoreGameNavView.h"
#include "results/HighscoreOverviewNavView.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/score/ScoreEntryView.h"
#include "ui/score/ScoreListScroller.h"

#include <functional>

namespace MenuTest {

namespace {

using Quillet::Theme;
using Quillet::Results::DialogDeleteScoresNavView;
using Quillet::Results::HighscoreGameNavView;
using Quillet::Results::HighscoreOverviewNavView;
using Quillet::Results::HighscoreOverviewSelectorView;
using Quillet::UI::ButtonState;
using Quillet::UI::DotState;

class HighscoreScreens : public MenuFixture {
protected:
    HighscoreOverviewNavView* Overview() { return ScreenView<HighscoreOverviewNavView>(); }
    HighscoreGameNavView* Table() { return ScreenView<HighscoreGameNavView>(); }
    DialogDeleteScoresNavView* Dialog() { return ScreenView<DialogDeleteScoresNavView>(); }
    Quillet::UI::MainMenuFooterButtons* Footer() { return Find<Quillet::UI::MainMenuFooterButtons>(); }

    // On the game selection of the grade, then through the footer's trophy to the overview.
    void OpenOverview(Theme theme) {
        // The grade is set before navigating, so the selection and the overview open for it. The
        // pause after each step lets the navigation finish before the next press.
        Info().SetCurrentTheme(theme);
        Nav().NavigateToGameSelection(true);
        Seconds(0.8);
        Footer()->highscoreButton->button()->Press();
        Seconds(0.8);
    }
    // Presses and then lets 0.8 simulated seconds pass, so callers can inspect the result
    // directly. Two presses in quick succession have to go to button()->Press() themselves.
    void Tap(Quillet::UI::MenuButtonView* button) {
        button->button()->Press();
        Seconds(0.8);
    }
    void BackKey() {
        session.BackButtonService().HandleBackButtonPress();
        Seconds(0.8);
    }

    void AddScore(const std::string& id, Theme theme, int difficulty, std::initializer_list<int> points) {
        // Works on a copy, so choosing the difficulty here leaves the catalogue's own
        // SelectedDifficulty alone. The id must be offered in the theme, since Record returns null
        // otherwise. A score of 12 is stored under the name "Kind 12", which lets table lines be
        // predicted.
        Quillet::GameInfo record = *Record(id, theme);
        record.SelectedDifficulty = record.GetGameDifficultyById(difficulty);
        for (const int p : points)
            Quillet::ScoreData::AddScore(session.Store(), &record, {"Kind " + std::to_string(p), p, {}}, theme);
    }

    // Keeps the order of the rows, so comparing with CatalogueIds checks the order as well as the
    // set of games.
    Strings RowIds() {
        Strings ids;
        for (const auto& row : Overview()->Rows()) ids.push_back(row->ViewModel()->Id());
        return ids;
    }
    Strings RowScores() {
        Strings scores;
        for (const auto& row : Overview()->Rows()) scores.push_back(row->scoreButton->ViewModel()->Label());
        return scores;
    }
    Strings CatalogueIds(Theme theme) {
        Strings ids;
        for (const auto& info : Info().GameInfoList())
            if (info->IsOfferedIn(theme)) ids.push_back(info->id);
        return ids;
    }
    HighscoreOverviewSelectorView* Row(const std::string& id) {
        for (const auto& row : Overview()->Rows())
            if (row->ViewModel()->Id() == id) return row.Get();
        ADD_FAILURE() << "no row of " << id;
        return nullptr;
    }
    // Joins place, name and points with spaces: a best entry of 15 points reads "1. Kind 15 15",
    // where the first 15 belongs to the name.
    Strings TableLines() {
        Strings lines;
        for (auto* entry : Table()->contentList->gameObject().GetComponentsInChildren<Quillet::UI::ScoreEntryView>())
            lines.push_back(entry->placeText->text() + " " + entry->nameText->text() + " " + entry->pointsText->text());
        return lines;
    }
    bool Selected(const Engine::Ref<Quillet::UI::MenuButtonView>& button) {
        return button->ViewModel()->GetButtonState() == ButtonState::Selected;
    }
};

}

TEST_F(HighscoreScreens, TheOverviewShowsEveryGameOfTheGradeWithItsBestAtTheChosenDifficulty) {
    // For Underwater this makes Memory's best 12 at difficulty 1 and 3 at difficulty 2, and gives
    // WordGrid 21 at difficulty 2 alone. The 40 points belong to Jungle and must stay out of the
    // Underwater rows.
    AddScore("Game_Memory", Theme::Underwater, 1, {5, 12, 9});
    AddScore("Game_Memory", Theme::Underwater, 2, {3});
    AddScore("Game_WordGrid", Theme::Underwater, 2, {21});
    AddScore("Game_WordGrid", Theme::Jungle, 1, {40});
    OpenOverview(Theme::Underwater);
    ASSERT_EQ(Current(), State::HighScores);
    EXPECT_TRUE(Shown(&Overview()->gameObject()));
    EXPECT_EQ(RowIds(), CatalogueIds(Theme::Underwater));
    EXPECT_EQ(Row("Game_Memory")->titleText->text(), "Merkspiel");

    auto best = [this](const std::string& id) { return Row(id)->scoreButton->ViewModel()->Label(); };
    EXPECT_TRUE(Selected(Overview()->_difficulty_1));
    EXPECT_FALSE(Selected(Overview()->_difficulty_2));
    EXPECT_EQ(best("Game_Memory"), "12");
    EXPECT_EQ(best("Game_WordGrid"), "0") << "another grade's score does not count";
    EXPECT_EQ(best("Game_Ball"), "0");

    Tap(Overview()->_difficulty_2.Get());
    EXPECT_FALSE(Selected(Overview()->_difficulty_1));
    EXPECT_TRUE(Selected(Overview()->_difficulty_2));
    EXPECT_EQ(best("Game_Memory"), "3");
    EXPECT_EQ(best("Game_WordGrid"), "21");
    // AddScore set the difficulty on a copy, so the 2 expected here shows that the tap on the
    // overview reaches the shared record.
    EXPECT_EQ(Record("Game_WordGrid", Theme::Underwater)->SelectedDifficulty->id, 2);

    // Background colours alternate down each column.
    const auto& rows = Overview()->Rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->background->color(), rows[0]->evenRowColor);
    EXPECT_EQ(rows[1]->background->color(), rows[1]->oddRowColor);
    EXPECT_EQ(rows[2]->background->color(), rows[2]->evenRowColor);

    // A new grade rebuilds the rows; the overview opens at the easy difficulty again.
    Footer()->OnHome();
    Seconds(0.8);
    OpenOverview(Theme::Jungle);
    EXPECT_EQ(RowIds(), CatalogueIds(Theme::Jungle));
    EXPECT_TRUE(Selected(Overview()->_difficulty_1));
    EXPECT_EQ(best("Game_WordGrid"), "40");
}

// Each row is a finger tall (the reference canvas is 1080 px high: its units are pixels of a 1080p
// screen), every grade's rows fit the table, and no title runs into its score ("Buchstabensuche" did).
TEST_F(HighscoreScreens, TheOverviewsRowsAreAFingerTallFitTheTableAndKeepTitlesClearOfTheirScores) {
    for (const Theme theme : {Theme::Underwater, Theme::Jungle, Theme::Fantasy, Theme::Space}) {
        OpenOverview(theme);
        const auto table = Overview()->contentList->GetWorldCorners();
        for (const auto& row : Overview()->Rows()) {
            const std::string id = row->ViewModel()->Id();
            EXPECT_GE(row->transform().rect().height, 120.0f) << id;
            const auto corners = row->transform().GetWorldCorners();
            EXPECT_GE(corners[0].y, table[0].y - 0.5f) << id << " lies inside the table";
            EXPECT_LE(corners[2].x, table[2].x + 0.5f) << id;
            const Engine::RectTransform& title = row->titleText->transform();
            // Left-aligned: the words end where their width ends, a clear gap before the score's pill.
            row->titleText->CalculateLayoutInputHorizontal();
            // A width of 0 would put the end of the words at the left edge and let the gap check
            // pass without measuring anything.
            ASSERT_GT(row->titleText->preferredWidth(), 0.0f) << "the font measures";
            // preferredWidth is in the text's local units while the corners are in world units, so
            // the width and the 24-unit gap are both scaled. At a scale of 0.5, words 200 wide
            // cover 100 and need a gap of 12.
            const float scale = title.lossyScale().x;
            const float wordsEnd = title.GetWorldCorners()[0].x + row->titleText->preferredWidth() * scale;
            EXPECT_GE(row->scoreButton->transform().GetWorldCorners()[0].x - wordsEnd, 24.0f * scale) << id;
        }
    }
}

TEST_F(HighscoreScreens, AScoreButtonOpensTheGamesTableAndLookingClearsTheNewHighscoreDot) {
    AddScore("Game_Memory", Theme::Underwater, 2, {7, 15});
    Info().SetCurrentTheme(Theme::Underwater);
    // Set before the overview opens, so that a cleared flag afterwards shows that opening it
    // counts as looking.
    Info().SetNewHighscoreAvailableForCurrentTheme(true);
    OpenOverview(Theme::Underwater);
    EXPECT_FALSE(Info().NewHighscoreAvailableForCurrentTheme());
    EXPECT_EQ(Footer()->highscoreButton->ViewModel()->GetDotState(), DotState::Off);

    Tap(Overview()->_difficulty_2.Get());
    // Raised once more while the overview is already open; the clearing checked below therefore
    // comes from opening the table.
    Info().SetNewHighscoreAvailableForCurrentTheme(true);
    Tap(Row("Game_Memory")->scoreButton.Get());
    ASSERT_TRUE(Shown(&Table()->gameObject()));
    EXPECT_EQ(Current(), State::HighScores);
    EXPECT_FALSE(Info().NewHighscoreAvailableForCurrentTheme());
    EXPECT_EQ(Table()->titleText->text(), "Merkspiel");
    EXPECT_EQ(Table()->difficultyText->text(), "Schwer");
    // The points were stored as 7, 15, so this also checks that the table puts the highest first.
    EXPECT_EQ(TableLines(), (Strings{"1. Kind 15 15", "2. Kind 7 7"}));
    EXPECT_FALSE(Shown(Table()->noEntries.Get()));

    BackKey();
    EXPECT_TRUE(Shown(&Overview()->gameObject()));
    Tap(Row("Game_Ball")->scoreButton.Get());
    EXPECT_TRUE(TableLines().empty());
    EXPECT_TRUE(Shown(Table()->noEntries.Get()));
}

TEST_F(HighscoreScreens, ALongTableKeepsItsRowsReadableAndMovesUnderTheFingerUpToItsLastRow) {
    AddScore("Game_Memory", Theme::Underwater, 1, {40, 37, 34, 31, 28, 25, 22, 19, 16, 13, 10, 7, 4, 1});
    OpenOverview(Theme::Underwater);
    Tap(Row("Game_Memory")->scoreButton.Get());
    ASSERT_EQ(TableLines().size(), 14u);
    Engine::RectTransform& list = *Table()->contentList;
    const float rowHeight = list.GetChild(0).rect().height;
    EXPECT_EQ(list.GetChild(13).rect().height, rowHeight);
    EXPECT_GE(rowHeight, 90.0f) << "rows are not squeezed to fit";

    Quillet::UI::ScoreListScroller& scroller = *Table()->scroller;
    Engine::PointerEventData finger;
    // Far more than the list can move, so the offset has to stop at list height minus visible
    // height: 1400 in a window of 800 would stop at 600.
    finger.delta = {0.0f, 5000.0f};
    scroller.OnDrag(finger);
    const float bottom = scroller.Offset();
    EXPECT_FLOAT_EQ(bottom, list.rect().height - scroller.transform().rect().height) << "stops at the last row";
    finger.delta = {0.0f, -80.0f};
    scroller.OnDrag(finger);
    // The drag is divided by the scroller's scale to get its local units: at a scale of 0.5, 80
    // become 160. The delta is negative, so the list moves back from its end.
    EXPECT_FLOAT_EQ(scroller.Offset(), bottom - 80.0f / scroller.transform().lossyScale().y);
    finger.delta = {0.0f, -5000.0f};
    scroller.OnDrag(finger);
    EXPECT_FLOAT_EQ(scroller.Offset(), 0.0f) << "stops at the first row";

    // Opened again, the table starts at its top.
    scroller.ScrollTo(bottom);
    // The drags above ended at offset 0, so ScrollTo first moved the list away from the top;
    // otherwise the final check would hold even if reopening reset nothing.
    BackKey();
    Tap(Row("Game_Memory")->scoreButton.Get());
    EXPECT_FLOAT_EQ(scroller.Offset(), 0.0f);
}

TEST_F(HighscoreScreens, ATableOpenedWithoutARecordShowsAnEmptyTable) {
    AddScore("Game_Memory", Theme::Underwater, 1, {7});
    OpenOverview(Theme::Underwater);
    // Opening a filled table first leaves a title and a row behind; without them the checks for
    // emptiness further down would prove nothing.
    Tap(Row("Game_Memory")->scoreButton.Get());
    ASSERT_EQ(TableLines().size(), 1u);

    Nav().NavigateToHighscoreOverview();
    Seconds(0.8);
    Nav().NavigateToHighscoreGame();
    Seconds(0.8);
    EXPECT_TRUE(Shown(&Table()->gameObject()));
    EXPECT_EQ(Table()->titleText->text(), "");
    EXPECT_EQ(Table()->difficultyText->text(), "");
    EXPECT_TRUE(TableLines().empty()) << "the rows of the last record are gone";
    EXPECT_TRUE(Shown(Table()->noEntries.Get()));
}

TEST_F(HighscoreScreens, DeletingAllClearsTheGradesTablesPuzzlesAndBothDots) {
    AddScore("Game_Memory", Theme::Underwater, 1, {8});
    // One score at each difficulty, because the deletion must clear both; the Jungle score and
    // puzzle piece are there to survive it.
    AddScore("Game_Ball", Theme::Underwater, 2, {4});
    AddScore("Game_Memory", Theme::Jungle, 1, {30});
    Quillet::Puzzle::PuzzleDataManager& puzzles = session.Puzzles();
    ASSERT_TRUE(puzzles.AddNewPiece(Theme::Underwater));
    ASSERT_TRUE(puzzles.AddNewPiece(Theme::Jungle));
    OpenOverview(Theme::Underwater);
    // Opening the overview clears this flag, so it is raised after OpenOverview; the footer dot
    // then turns green, which makes the later change to Off visible.
    Info().SetNewHighscoreAvailableForCurrentTheme(true);
    Footer()->puzzleButton->ViewModel()->SetDotState(DotState::Green);
    ASSERT_EQ(Footer()->highscoreButton->ViewModel()->GetDotState(), DotState::Green);

    Engine::AudioManager& audio = session.Audio();
    // Something has to be playing, or the check that the prompt silences it would pass by itself.
    audio.Play("Beste_Ergebnisse");
    Overview()->gameObject().transform().Find("DeleteAll")->gameObject().GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    ASSERT_TRUE(Shown(&Dialog()->gameObject()));
    EXPECT_TRUE(audio.IsPlaying("D_DeleteAll"));
    EXPECT_FALSE(audio.IsPlaying("Beste_Ergebnisse")) << "the prompt stops the speech first";

    auto* remove = Dialog()->gameObject().transform().Find("Card/Delete");
    ASSERT_NE(remove, nullptr);
    remove->gameObject().GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    EXPECT_FALSE(Shown(&Dialog()->gameObject()));
    EXPECT_FALSE(audio.IsPlaying("D_DeleteAll"));
    // Builds a vector of as many "0" labels as the grade has games, so no row may still show a
    // score. The second pass at difficulty 2 is needed for the 4 points of Game_Ball, which this
    // view does not show.
    EXPECT_EQ(RowScores(), Strings(CatalogueIds(Theme::Underwater).size(), "0"));
    Tap(Overview()->_difficulty_2.Get());
    EXPECT_EQ(RowScores(), Strings(CatalogueIds(Theme::Underwater).size(), "0"));
    EXPECT_FALSE(Info().NewHighscoreAvailableForCurrentTheme());
    EXPECT_EQ(Footer()->highscoreButton->ViewModel()->GetDotState(), DotState::Off);
    EXPECT_EQ(Footer()->puzzleButton->ViewModel()->GetDotState(), DotState::Off);
    EXPECT_FALSE(puzzles.HasNewPiece(Theme::Underwater));
    for (const auto& puzzle : puzzles.Container(Theme::Underwater)->puzzles)
        for (const int state : *puzzles.GetPieceStates(puzzle.id)) EXPECT_EQ(state, Quillet::Puzzle::PIECE_HIDDEN);

    // The other grades keep theirs.
    EXPECT_TRUE(puzzles.HasNewPiece(Theme::Jungle));
    OpenOverview(Theme::Jungle);
    EXPECT_EQ(Row("Game_Memory")->scoreButton->ViewModel()->Label(), "30");
}

TEST_F(HighscoreScreens, KeepingTheScoresChangesNothingAndBackKeysLeadOutStepByStep) {
    AddScore("Game_Memory", Theme::Underwater, 1, {8});
    OpenOverview(Theme::Underwater);
    // The dialog is opened twice to try both ways of declining, first the back key and then the
    // Keep button; the 8 points must outlast both.
    Overview()->DeleteAll();
    Seconds(0.8);
    BackKey();
    EXPECT_FALSE(Shown(&Dialog()->gameObject())) << "the back key closes the dialog";
    EXPECT_TRUE(Shown(&Overview()->gameObject()));
    Overview()->DeleteAll();
    Seconds(0.8);
    Dialog()->gameObject().transform().Find("Card/Keep")->gameObject().GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    EXPECT_FALSE(Shown(&Dialog()->gameObject()));
    EXPECT_EQ(Row("Game_Memory")->scoreButton->ViewModel()->Label(), "8");

    // From the table the first back key leads to the overview, and the second leaves the
    // highscores for the game selection.
    Tap(Row("Game_Memory")->scoreButton.Get());
    BackKey();
    EXPECT_EQ(Current(), State::HighScores);
    EXPECT_TRUE(Shown(&Overview()->gameObject()));
    EXPECT_FALSE(Shown(&Table()->gameObject()));
    BackKey();
    EXPECT_EQ(Current(), State::GameSelection);
}

TEST_F(HighscoreScreens, PlayStartsTheRowsGameOnceAtTheShownDifficulty) {
    OpenOverview(Theme::Underwater);
    Tap(Overview()->_difficulty_2.Get());
    HighscoreOverviewSelectorView* row = Row("Game_Memory");
    ASSERT_TRUE(row->IsPlayable());
    // Pressed twice with no frame between, which Tap would not allow, to catch a second press that
    // starts another load; that would leave two scenes called Game_Memory in the count below.
    row->gameButton->button()->Press();
    row->gameButton->button()->Press();
    ASSERT_TRUE(app.RunUntil([this] { return Current() == State::Game; }, 20.0));
    std::size_t loads = 0;
    for (const std::string& scene : LoadedScenes()) loads += scene == "Game_Memory" ? 1 : 0;
    EXPECT_EQ(loads, 1u);
    const auto record = Record("Game_Memory", Theme::Underwater);
    EXPECT_EQ(record->SelectedDifficulty->id, 2);
    EXPECT_EQ(record->CurrentTheme, Theme::Underwater);
}

// A load the scene service refuses (here a game without a scene) leaves the Play buttons live: the next
// tap starts its game.
TEST_F(HighscoreScreens, PlayWorksAgainAfterARefusedLoad) {
    OpenOverview(Theme::Underwater);
    // A copy with an id that has no scene; the catalogue's record stays as it is, so the real row
    // can still start its game. StartGame is called directly because no row carries this id.
    auto missing = std::make_shared<Quillet::GameInfo>(*Record("Game_Memory", Theme::Underwater));
    missing->id = "Game_NotBuilt";
    Overview()->StartGame(missing);
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("has no scene", Engine::LogLevel::Error));
    EXPECT_EQ(Current(), State::HighScores);
    Row("Game_Memory")->gameButton->button()->Press();
    ASSERT_TRUE(app.RunUntil([this] { return Current() == State::Game; }, 20.0));
}

// Random taps and back presses over the highscore screens; once settled, the one screen shown matches the
// navigation, the difficulty buttons match the view model and every row shows the best of its table.
TEST_F(HighscoreScreens, RandomTapsSettleIntoAConsistentOverview) {
    // The bests at difficulties 1 and 2 are 8 and 5 for Memory, 0 and 11 for Ball. No action below
    // confirms the deletion, so they hold for the whole run.
    AddScore("Game_Memory", Theme::Underwater, 1, {8, 2});
    AddScore("Game_Memory", Theme::Underwater, 2, {5});
    AddScore("Game_Ball", Theme::Underwater, 2, {11});
    OpenOverview(Theme::Underwater);
    // A fixed seed makes the walk repeatable. The scores action draws an extra number when the
    // overview is open, so changing the actions can change everything that follows.
    Engine::RandomGenerator random(20261224);
    auto dialog = [this] { return Shown(&Dialog()->gameObject()); };
    auto onOverview = [&] { return !dialog() && Shown(&Overview()->gameObject()); };
    // Each action checks for itself whether it applies and otherwise does nothing; the rules are
    // still checked after such a step.
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"back",
         [&] {
             if (Current() == State::HighScores) session.BackButtonService().HandleBackButtonPress();
         }},
        {"trophy",
         [&] {
             if (!dialog() && Shown(&Footer()->highscoreButton->gameObject())) Footer()->OnHighscore();
         }},
        {"easy",
         [&] {
             if (onOverview()) Overview()->_difficulty_1->button()->Press();
         }},
        {"hard",
         [&] {
             if (onOverview()) Overview()->_difficulty_2->button()->Press();
         }},
        {"scores",
         [&] {
             const auto& rows = Overview()->Rows();
             if (!onOverview()) return;
             const std::size_t index = static_cast<std::size_t>(random.Range(0, static_cast<int>(rows.size())));
             rows[index]->scoreButton->button()->Press();
         }},
        {"delete-all",
         [&] {
             if (onOverview()) Overview()->DeleteAll();
         }},
    };
    std::string trail;
    for (int step = 0; step < 60; ++step) {
        const auto& [name, act] = actions[static_cast<std::size_t>(random.Range(0, static_cast<int>(actions.size())))];
        // Appended before the action runs, so a failure message ends with the step that led to it.
        trail += std::string(" ") + name;
        act();
        Seconds(0.8);
        const bool overview = Shown(&Overview()->gameObject());
        const bool table = Shown(&Table()->gameObject());
        if (Current() == State::HighScores) {
            // Unequal booleans mean that exactly one of the two screens is shown.
            ASSERT_NE(overview, table) << trail;
        } else {
            ASSERT_EQ(Current(), State::GameSelection) << trail;
            ASSERT_FALSE(overview || table || dialog()) << trail;
        }
        ASSERT_TRUE(!dialog() || overview) << trail;
        // Read from the view model at each step, because a tap or a reopening may change it. The
        // expected labels follow from it: at 2, Memory must read 5 and Ball 11.
        const int id = Overview()->ViewModel()->SelectedDifficultyId();
        ASSERT_EQ(Selected(Overview()->_difficulty_1), id == 1) << trail;
        ASSERT_EQ(Selected(Overview()->_difficulty_2), id == 2) << trail;
        ASSERT_EQ(Row("Game_Memory")->scoreButton->ViewModel()->Label(), id == 1 ? "8" : "5") << trail;
        ASSERT_EQ(Row("Game_Ball")->scoreButton->ViewModel()->Label(), id == 1 ? "0" : "11") << trail;
    }
}

}
