#include "MenuFixture.h"

#include "core/AndroidBackButtonService.h"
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
    // Granted as on a result screen; the dot shows on the next screen.
    ASSERT_TRUE(session.Puzzles().AddNewPiece(Theme::Underwater));
    EXPECT_EQ(PuzzleDot(), Quillet::UI::DotState::Off);
    Footer().OnAbout();
    Seconds(0.5);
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
