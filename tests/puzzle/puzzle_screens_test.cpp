/*
 * Walks the navigation from the puzzle overview to the board and back, checking that the pressed
 * card decides which puzzle the board shows. The fixture starts the app with the puzzle data bound
 * and finds screens by name. The test fills both screens, connects them to their navigation views
 * and only then navigates, stepping the app after each change so that it can take effect.
 */
#include "ui/navigation/AppFixture.h"

#include "engine/ui/Button.h"
#include "puzzle/PuzzleBoardScreen.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzleOverviewScreen.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/PuzzleScreens.h"
#include "puzzle/PuzzleSelector.h"

namespace AppTest {

namespace {

using namespace Quillet::Puzzle;

class PuzzleScreensTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Bound before StartUp, so the puzzle data is already there for whatever start-up creates.
        app.Services().Bind(puzzles);
        StartUp();
        controller = Container::Instance().Resolve<NavigationController>();
        ASSERT_NE(controller, nullptr);
    }

    Engine::GameObject& Screen(const char* name) {
        for (NavigationScreen* screen : controller->gameObject().GetComponentsInChildren<NavigationScreen>(true))
            if (screen->gameObject().name() == name) return screen->gameObject();
        // An unknown name fails the test, but a reference must still be returned, so the
        // controller's own object stands in.
        ADD_FAILURE() << name;
        return controller->gameObject();
    }

    // The pictures are made by the build.
    Engine::Assets pictures{Engine::Assets::DefaultRoot()};
    // Built from pictures, so it has to be declared after it.
    PuzzleDataManager puzzles{store, pictures};
    NavigationController* controller = nullptr;
};

}

TEST_F(PuzzleScreensTest, TheOverviewLeadsToTheBoardOfTheChosenPuzzle) {
    appInfo.SetCurrentTheme(Quillet::Theme::Underwater);
    // One earned piece opens puzzle 0 and marks it as new, while puzzle 1 stays locked.
    ASSERT_TRUE(puzzles.AddNewPiece(Quillet::Theme::Underwater));
    Engine::GameObject& overviewScreen = Screen("PuzzleOverview");
    Engine::GameObject& boardScreen = Screen("Puzzle");
    PuzzleSelector* selector = BuildPuzzleOverview(overviewScreen);
    PuzzleField* field = BuildPuzzleBoard(boardScreen);
    ASSERT_TRUE(selector && field);
    ConnectPuzzleScreens(*overviewScreen.GetComponent<Quillet::Services::PuzzleOverviewNavView>(), *selector,
                         *boardScreen.GetComponent<Quillet::Services::PuzzleNavView>(), *field);

    navService.NavigateToPuzzleOverview();
    Steps(10);
    // This pointer is used again after the return from the board, so the overview must keep its
    // cards alive in between.
    Engine::RectTransform* card = overviewScreen.transform().Find("PuzzleOverview/Puzzle_0");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Find("New")->gameObject().activeSelf());
    EXPECT_TRUE(overviewScreen.transform().Find("PuzzleOverview/Puzzle_1/Lock")->gameObject().activeSelf());

    card->gameObject().GetComponent<Engine::Button>()->Press();
    Steps(10);
    EXPECT_EQ(navService.CurrentNavigationState(), State::Puzzle);
    EXPECT_TRUE(boardScreen.activeInHierarchy());
    EXPECT_EQ(field->PuzzleId(), 101);
    int loose = 0;
    // Each comparison adds 0 or 1; only the single piece granted above may be loose.
    for (int i = 0; i < PieceCount; ++i) loose += field->Piece(i)->GetState() == PIECE_LOOSE;
    EXPECT_EQ(loose, 1);
    EXPECT_FALSE(puzzles.HasNewPiece(Quillet::Theme::Underwater));

    navService.NavigateToPuzzleOverview();
    Steps(10);
    // Opening the board cleared the mark in the data; coming back has to show that on the card.
    EXPECT_FALSE(card->Find("New")->gameObject().activeSelf());
}

}
