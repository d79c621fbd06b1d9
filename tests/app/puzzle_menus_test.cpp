#include "MenuFixture.h"

#include "core/AndroidBackButtonService.h"
#include "engine/core/RandomGenerator.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzlePiece.h"
#include "ui/menus/GradeSelectionNavView.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuButtonView.h"

#include <functional>

namespace MenuTest {

namespace {

using Quillet::Theme;
using namespace Quillet::Puzzle;

class PuzzleMenus : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (const auto& button : ScreenView<Quillet::UI::GradeSelectionNavView>()->gradeButtons)
            if (button->theme == Theme::Underwater) button->menuButton->button()->Press();
        ScreenView<Quillet::UI::GradeSelectionNavView>()->confirmButton->Press();
        Seconds(1.0);
        ASSERT_EQ(Current(), State::GameSelection);
    }

    Quillet::UI::MainMenuFooterButtons& Footer() { return *Find<Quillet::UI::MainMenuFooterButtons>(); }
    static Engine::GameObject* Named(const char* name) { return Engine::GameObject::Find(name); }
    static Engine::Vec2 At(const Engine::GameObject& object) {
        const Engine::Vec3 p = object.transform().position();
        return {p.x, p.y};
    }
    Quillet::UI::DotState PuzzleDot() { return Footer().puzzleButton->ViewModel()->GetDotState(); }
    int StoredState(std::int32_t puzzle, int index) {
        return session.Store().GetInt(PuzzleDataManager::PieceStateKey(puzzle, index), -1);
    }
    // A new best: a piece, then the grade's new-highscore flag.
    void GrantAsAResultScreenDoes() {
        ASSERT_TRUE(session.Puzzles().AddNewPiece(Theme::Underwater));
        Info().SetNewHighscoreAvailableForCurrentTheme(true);
    }
    void BackKey() {
        session.BackButtonService().HandleBackButtonPress();
        Seconds(0.8);
    }

    Engine::InputSystem input{app};
    Engine::InputSimulator finger{0};
};

}

// Footer → overview → the first puzzle's board, a piece dragged home by the finger, then back to the
// overview and back to the games; the footer's dot follows the new piece.
TEST_F(PuzzleMenus, TheFooterLeadsToTheOverviewAndAPuzzlesBoardAndBackKeysLeadBack) {
    EXPECT_EQ(PuzzleDot(), Quillet::UI::DotState::Off);
    GrantAsAResultScreenDoes();
    EXPECT_EQ(PuzzleDot(), Quillet::UI::DotState::Green);

    Footer().puzzleButton->button()->Press();
    Seconds(0.8);
    ASSERT_EQ(Current(), State::Puzzle);
    ASSERT_TRUE(Shown(Named("PuzzleOverview")));
    EXPECT_TRUE(Named("Puzzle_0")->transform().Find("New")->gameObject().activeSelf());
    EXPECT_TRUE(Named("Puzzle_1")->transform().Find("Lock")->gameObject().activeSelf());
    EXPECT_EQ(Named("Puzzle_2")->transform().Find("Title")->gameObject().GetComponent<Engine::Text>()->text(),
              "Der Krake");

    Named("Puzzle_0")->GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    auto* field = Find<PuzzleField>();
    ASSERT_TRUE(field && Shown(&field->gameObject()));
    EXPECT_FALSE(Shown(Named("PuzzleOverview")));
    EXPECT_EQ(field->PuzzleId(), 101);
    EXPECT_EQ(PuzzleDot(), Quillet::UI::DotState::Off);
    int earned = -1;
    for (int i = 0; i < PieceCount; ++i)
        if (field->Piece(i)->GetState() == PIECE_LOOSE) earned = i;
    ASSERT_NE(earned, -1);
    const std::string id = std::to_string(earned / 3) + std::to_string(earned % 3);
    finger.Drag(app, At(field->Piece(earned)->gameObject()), At(*Named((id + "_Socket").c_str())), 6);
    EXPECT_TRUE(field->Piece(earned)->Snapped());
    EXPECT_EQ(StoredState(101, earned), PIECE_PLACED);

    BackKey();
    EXPECT_EQ(Current(), State::Puzzle);
    EXPECT_TRUE(Shown(Named("PuzzleOverview")));
    EXPECT_EQ(Named("Puzzle_0")->transform().Find("Progress")->gameObject().GetComponent<Engine::Text>()->text(),
              "1 von 15 Teilen");
    EXPECT_FALSE(Named("Puzzle_0")->transform().Find("New")->gameObject().activeSelf());
    BackKey();
    EXPECT_EQ(Current(), State::GameSelection);

    // The board's own back button, as a child without a back key goes.
    Footer().OnPuzzle();
    Seconds(0.8);
    Named("Puzzle_0")->GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    ASSERT_TRUE(Shown(&field->gameObject()));
    Named("PuzzleBack")->GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    EXPECT_TRUE(Shown(Named("PuzzleOverview")));
}

}

namespace MenuTest {

// Two cards tapped at once: the first opens, and the other keeps its "new" mark.
TEST_F(PuzzleMenus, ASecondCardTappedWhileTheBoardOpensIsLetGo) {
    for (int i = 0; i <= PieceCount; ++i) GrantAsAResultScreenDoes();
    Footer().OnPuzzle();
    Seconds(0.8);
    Named("Puzzle_1")->GetComponent<Engine::Button>()->Press();
    Named("Puzzle_0")->GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    EXPECT_EQ(Find<PuzzleField>()->PuzzleId(), 102);
    EXPECT_EQ(session.Puzzles().IsNewPieceIn(101), std::optional<bool>(true));

    BackKey();
    Named("Puzzle_0")->GetComponent<Engine::Button>()->Press();
    Seconds(0.8);
    EXPECT_EQ(Find<PuzzleField>()->PuzzleId(), 101) << "the overview takes taps again once it is back";
}

// Random footer taps, card taps (locked ones too), finger drags, the board's back button and back keys:
// once the panels have settled exactly one of the game selection, the overview and the board shows and
// the navigation state names it, the footer's dot tells whether the grade has an unseen piece, and the
// board shows an open puzzle whose pieces count as seen.
TEST_F(PuzzleMenus, RandomPuzzleNavigationSettlesIntoAConsistentState) {
    Engine::RandomGenerator random(20261224);
    for (int i = 0; i < PieceCount + 2; ++i) GrantAsAResultScreenDoes();
    auto* field = Find<PuzzleField>();
    ASSERT_NE(field, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"puzzles", [&] { Footer().OnPuzzle(); }},
        {"home", [&] { Footer().OnHome(); }},
        // From the game selection the back key leaves for the grades, which the menu's own walk covers.
        {"back",
         [&] {
             if (Current() == State::Puzzle) session.BackButtonService().HandleBackButtonPress();
         }},
        {"card",
         [&] {
             if (!Shown(Named("PuzzleOverview"))) return;
             const int index = random.Range(0, 3);
             Named(("Puzzle_" + std::to_string(index)).c_str())->GetComponent<Engine::Button>()->Press();
         }},
        {"board back",
         [&] {
             if (Shown(Named("PuzzleBack"))) Named("PuzzleBack")->GetComponent<Engine::Button>()->Press();
         }},
        {"drag",
         [&] {
             if (!Shown(&field->gameObject())) return;
             const int index = random.Range(0, PieceCount);
             const std::string id = std::to_string(index / 3) + std::to_string(index % 3);
             if (Shown(&field->Piece(index)->gameObject()))
                 finger.Drag(app, At(field->Piece(index)->gameObject()), At(*Named((id + "_Socket").c_str())), 4);
         }},
    };
    std::string trail;
    for (int step = 0; step < 60; ++step) {
        const auto& [name, act] = actions[static_cast<std::size_t>(random.Range(0, static_cast<int>(actions.size())))];
        trail += std::string(" ") + name;
        act();
        Seconds(random.Range(0, 3) * 0.1);
        if (step % 6 != 5) continue;
        Seconds(1.5);
        SCOPED_TRACE(trail);
        const bool onGames = Current() == State::GameSelection;
        const bool onOverview = Shown(Named("PuzzleOverview"));
        const bool onBoard = Shown(&field->gameObject());
        EXPECT_EQ(onGames + onOverview + onBoard, 1);
        EXPECT_EQ(onOverview || onBoard, Current() == State::Puzzle);
        if (onBoard) {
            EXPECT_FALSE(session.Puzzles().IsLocked(field->PuzzleId()));
            EXPECT_EQ(session.Puzzles().IsNewPieceIn(field->PuzzleId()), std::optional<bool>(false));
        }
        EXPECT_EQ(PuzzleDot() == Quillet::UI::DotState::Green, session.Puzzles().HasNewPiece(Theme::Underwater));
    }
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

}
