/*
 * Checks how the navigation service turns requests for view types into controller navigation,
 * states and events. Each test that needs a menu calls LoadMenu, which builds the scene and
 * fetches the controller; stepping a frame afterwards lets the controller open its start screen.
 * Tests then navigate through the service, or through the controller to bypass it, and compare the
 * recorded events, the stack and the current state. Frame numbers in the expected entries follow
 * from the steps made so far in that test.
 */
#include "AppFixture.h"

#include "navigation/ParameterKeys.h"

namespace AppTest {

namespace {

using Quillet::Services::IAboutNavView;
using Quillet::Services::IGameSelectionNavView;
using Quillet::Services::IHighscoreOverviewNavView;
using Quillet::Services::IPuzzleNavView;

// The main menu scene loaded at once, its controller not yet started.
class NavigationServiceTest : public AppFixture {
protected:
    // Call it before the helpers below, which use the controller it finds. It steps no frame, so
    // clearing startScreen here still comes in time to keep the controller from opening a screen
    // by itself.
    void LoadMenu(bool withStartScreen) {
        app.Scenes().LoadScene("MainMenu");
        controller = Container::Instance().Resolve<NavigationController>();
        ASSERT_NE(controller, nullptr);
        if (!withStartScreen) controller->startScreen = nullptr;
    }

    // An unknown name marks the test as failed and gives null; the test itself runs on.
    NavigationScreen* ScreenOf(const char* name) {
        // Hidden screens are inactive, so they are looked up below the menu's root.
        for (NavigationScreen* screen : controller->gameObject().GetComponentsInChildren<NavigationScreen>(true))
            if (screen->gameObject().name() == name) return screen;
        ADD_FAILURE() << "no screen " << name;
        return nullptr;
    }

    // Lists the stack from the root up to the top screen: pushing Puzzle on About gives {"About",
    // "Puzzle"}. Each entry has to be a NavigationScreen, as the cast result is used unchecked.
    Strings StackNames() const {
        Strings names;
        for (const auto& screen : controller->CurrentStack())
            names.push_back(dynamic_cast<NavigationScreen*>(screen.Get())->gameObject().name());
        return names;
    }

    NavigationController* controller = nullptr;
};

TEST_F(NavigationServiceTest, FirstStateEventIsRaisedOnceInTheFirstFrameWithAKnownScreen) {
    LoadMenu(false);
    Steps(3);
    EXPECT_FALSE(navService.IsInitialized()) << "no screen yet";
    // Goes straight to the controller, so the service is not told and has to notice the new screen
    // in its own look each frame.
    controller->NavigateTo(*ScreenOf("Other"), nullptr, true, false);
    Steps(3);
    EXPECT_FALSE(navService.IsInitialized()) << "a screen, but no known one";
    EXPECT_EQ(navService.CurrentNavigationState(), State::Undefined);

    controller->NavigateTo(*ScreenOf("About"), nullptr, true, false);
    // Six steps have been made, so the navigation falls in frame 6. The service sees the screen in
    // the next step, hence frame 7 for its event, where the final 6 is the number of State::About.
    EXPECT_EQ(recorder.events.back(), "f6 navigated to About");
    Steps(1);
    EXPECT_EQ(recorder.events.back(), "f7 NavigationStateInitialized 6");
    EXPECT_EQ(navService.CurrentNavigationState(), State::About);

    // Leaves About and comes back to it. These state changes must not raise the initialised event
    // a second time.
    navService.NavigateToGameSelection(nullptr, false);
    Steps(2);
    navService.NavigateToAbout();
    Steps(2);
    std::size_t initialized = 0;
    // Searches for part of the entry, since the frame prefix and the state number vary; each match
    // adds one.
    for (const auto& e : recorder.events) initialized += e.find("NavigationStateInitialized") != std::string::npos;
    EXPECT_EQ(initialized, 1u);
}

TEST_F(NavigationServiceTest, NavigatingToTheCurrentScreenChangesNothing) {
    LoadMenu(true);
    Steps(1);
    navService.NavigateToGameSelection(nullptr, true);
    // Counted after the first navigation, so the comparison below covers just the repeated
    // requests.
    const std::size_t from = recorder.events.size();
    // The repeated request still returns the screen it found, not null, although nothing is
    // navigated.
    EXPECT_EQ(navService.NavigateTo<IGameSelectionNavView>(nullptr, true, true), ScreenOf("GameSelection"));
    navService.NavigateToGameSelection(nullptr, false);
    Steps(2);
    EXPECT_EQ(EventsFrom(from), Strings{}) << "no state change, no event, no navigation";
    EXPECT_EQ(StackNames(), Strings{"GameSelection"});
}

TEST_F(NavigationServiceTest, StateIsSetAndAnnouncedBeforeTheNavigationAndTheFirstScreenNeverAnimates) {
    LoadMenu(false);
    const std::size_t from = recorder.events.size();
    navService.NavigateToAbout();
    // Both entries carry f0 because no frame has been stepped: the request is handled within the
    // call, state first and screen second.
    EXPECT_EQ(EventsFrom(from), (Strings{"f0 NavigationStateChanged 6", "f0 navigated to About"}));
    // The service has to drop the animation before it asks the controller; otherwise the
    // controller would log its message about an animated root.
    EXPECT_FALSE(log.Contains(NavigationController::ANIMATED_ROOT));
    ASSERT_TRUE(ScreenOf("About")->CurrentNavigationParameters());
    EXPECT_FALSE(ScreenOf("About")->CurrentNavigationParameters()->Animated) << "asked animated, opened at once";

    // A pushed screen keeps the one below it.
    navService.NavigateTo<IPuzzleNavView>(nullptr, false, true);
    EXPECT_EQ(StackNames(), (Strings{"About", "Puzzle"}));
    EXPECT_EQ(navService.CurrentNavigationState(), State::Puzzle);
}

TEST_F(NavigationServiceTest, DifficultySelectionOpensDetachedWithHiddenButtonsAndLeavesStateAndStack) {
    LoadMenu(true);
    Steps(1);
    navService.NavigateToGameSelection(nullptr, false);
    const std::size_t from = recorder.events.size();
    navService.NavigateToDifficultySelection();
    NavigationScreen* dialog = ScreenOf("Difficulty");
    // The dialog is reachable through the controller's detached screen and is missing from the
    // stack, which is why the state below still names the screen underneath.
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), dialog);
    ASSERT_TRUE(dialog->CurrentNavigationParameters());
    EXPECT_TRUE(dialog->CurrentNavigationParameters()->GetValue<bool>(
        Brambly::Library::Navigation::ParameterKeys::HIDE_BUTTONS));
    EXPECT_EQ(navService.CurrentNavigationState(), State::GameSelection);
    EXPECT_EQ(StackNames(), Strings{"GameSelection"});
    EXPECT_EQ(EventsFrom(from), Strings{"f1 navigated to Difficulty"});
}

TEST_F(NavigationServiceTest, MoveBackIfOpenPopsDownToBelowTheScreenAndStopsWhereNoBackIsPossible) {
    LoadMenu(true);
    Steps(1);
    navService.NavigateToGameSelection(nullptr, false);
    navService.NavigateTo<IAboutNavView>(nullptr, false, false);
    navService.NavigateTo<IPuzzleNavView>(nullptr, false, false);
    // An ASSERT, because the pops below mean nothing unless exactly these three screens are
    // stacked.
    ASSERT_EQ(StackNames(), (Strings{"GameSelection", "About", "Puzzle"}));

    // Pops Puzzle and then About itself, so the screen below the named one remains.
    navService.MoveBackIfOpen<IAboutNavView>();
    EXPECT_EQ(StackNames(), Strings{"GameSelection"});
    navService.MoveBackIfOpen<IPuzzleNavView>();
    EXPECT_EQ(StackNames(), Strings{"GameSelection"}) << "not in the stack: nothing to do";
    // The root lies within the controller's minimum stack: the loop ends instead of spinning.
    navService.MoveBackIfOpen<IGameSelectionNavView>();
    EXPECT_EQ(StackNames(), Strings{"GameSelection"});
}

TEST_F(NavigationServiceTest, StatesOfScreensAndViewTypes) {
    LoadMenu(true);
    // The lookup works on the screens alone, so no frame is stepped. Both puzzle screens share one
    // state, and a screen without a known marker gives Undefined.
    const struct {
        const char* screen;
        State state;
    } cases[] = {{"GradeSelection", State::GradeSelection},
                 {"GameSelection", State::GameSelection},
                 {"Game", State::Game},
                 {"About", State::About},
                 {"Puzzle", State::Puzzle},
                 {"PuzzleOverview", State::Puzzle},
                 {"Other", State::Undefined},
                 {"Difficulty", State::Undefined}};
    for (const auto& c : cases)
        EXPECT_EQ(NavigationService::GetNavigationStateOf(ScreenOf(c.screen)), c.state) << c.screen;
    EXPECT_EQ(NavigationService::GetNavigationStateOf(nullptr), State::Undefined);

    // The overload for types can be evaluated at compile time. GameSelectionView is a test class,
    // so this also shows that a view is recognised by the interface it derives from, not by its
    // exact type.
    static_assert(NavigationService::GetNavigationStateOf<GameSelectionView>() == State::GameSelection);
    static_assert(NavigationService::GetNavigationStateOf<IHighscoreOverviewNavView>() == State::HighScores);
    static_assert(NavigationService::GetNavigationStateOf<Quillet::Services::IHighscoreGameNavView>() ==
                  State::HighScores);
    static_assert(NavigationService::GetNavigationStateOf<Quillet::Services::IPuzzleOverviewNavView>() ==
                  State::Puzzle);
    static_assert(NavigationService::GetNavigationStateOf<PlainView>() == State::Undefined);
}

TEST_F(NavigationServiceTest, PuzzleScreensTellTheirSceneAndGoBackToTheirParents) {
    LoadMenu(true);
    Steps(1);
    auto* overview = ScreenOf("PuzzleOverview")->GetComponent<Quillet::Services::PuzzleOverviewNavView>();
    auto* puzzle = ScreenOf("Puzzle")->GetComponent<Quillet::Services::PuzzleNavView>();
    // Collects the calls of both views in one list, so their order can be compared as well.
    std::vector<std::string> heard;
    overview->onNavigatedToEvent.Add(this, [&heard] { heard.push_back("overview"); });
    puzzle->onNavigatedToEvent.Add(this,
                                   [&heard](std::int32_t id) { heard.push_back("puzzle " + std::to_string(id)); });

    auto bag = std::make_shared<Brambly::Library::Navigation::NavigationParameters>();
    bag->Add(Brambly::Library::Navigation::ParameterKeys::PUZZLE_ID, std::int32_t{203});
    navService.NavigateToPuzzle(bag);
    EXPECT_EQ(navService.CurrentNavigationState(), State::Puzzle);
    // The test never opens the overview itself, and the menu started on the grade selection. Going
    // back therefore leads to a fixed parent, Puzzle to PuzzleOverview to GameSelection, and not
    // to the screen shown before.
    controller->CurrentScreen()->OnBackPressed();
    EXPECT_EQ(StackNames(), Strings{"PuzzleOverview"});
    controller->CurrentScreen()->OnBackPressed();
    EXPECT_EQ(StackNames(), Strings{"GameSelection"});
    EXPECT_EQ(navService.CurrentNavigationState(), State::GameSelection);
    // Without an id there is no puzzle to open.
    navService.NavigateToPuzzle();
    // Exactly two entries: the request without an id has added no second puzzle call.
    EXPECT_EQ(heard, (Strings{"puzzle 203", "overview"}));
}

// A UI may lack a screen (a direct run has its game screens alone): that is said at info level, no warning.
TEST_F(NavigationServiceTest, AViewTypeWithoutScreenIsSaidAndNothingHappens) {
    LoadMenu(true);
    Steps(1);
    const std::size_t from = recorder.events.size();
    // The menu's high score view carries the overview interface, so no screen matches this type.
    navService.NavigateToHighscoreGame();
    EXPECT_TRUE(log.Contains("IHighscoreGameNavView; nothing is shown", Engine::LogLevel::Info));
    // The missing view must be noticed without this second message appearing in the log.
    EXPECT_FALSE(log.Contains("no instance has been registered"));
    EXPECT_EQ(EventsFrom(from), Strings{});
    EXPECT_EQ(navService.CurrentNavigationState(), State::GradeSelection);
}

TEST_F(NavigationServiceTest, WithoutAControllerNothingIsShownAndThePerFrameLookIsQuiet) {
    // LoadMenu is left out on purpose, so the service looks for a controller in five frames and
    // finds none.
    Steps(5);
    EXPECT_EQ(navService.CurrentScreen(), nullptr);
    // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(log.entries().empty()) << "the per-frame look is quiet: " << log.entries().front().message;
    // No menu scene (a game run started directly): nothing to show, said once per request.
    navService.NavigateToAbout();
    navService.NavigateToDifficultySelection();
    // Compares the whole log, which works because SetUp clears it and the five quiet frames add
    // nothing. Two requests give two lines, in the order of the calls.
    EXPECT_EQ(
        log.Lines(),
        (Strings{
            "NavigationService: no navigation controller is registered; Quillet::Services::IAboutNavView is not shown",
            "NavigationService: no navigation controller is registered; Quillet::Services::IDifficultyDialogView is "
            "not shown"}));
    EXPECT_EQ(navService.CurrentNavigationState(), State::Undefined);
    EXPECT_TRUE(recorder.events.empty());
}

}

}
