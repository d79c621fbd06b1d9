/*
 * Drives the main menu the way a player would, with taps, back presses and footer buttons, and
 * checks what is then shown, stored, logged and playing. The tests call the views and services
 * directly, let app time pass so that panels and scene loads can settle, and then compare the
 * navigation state with the visible objects. Difficulty dialogs and game runs start from a game
 * record and are followed until the run's scene is loaded or gone again. The last test mixes such
 * actions at random and checks that the result is still consistent.
 */
#include "MenuFixture.h"

#include "core/AndroidBackButtonService.h"
#include "core/AudioCues.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menus/AboutNavView.h"
#include "ui/menus/DialogCloseAppNavView.h"
#include "ui/menus/DialogDifficultyNavView.h"
#include "ui/menus/GameSelectionNavView.h"
#include "ui/menus/GameSelectorView.h"
#include "ui/menus/GradeSelectionNavView.h"
#include "ui/menus/HelpNavView.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuButtonView.h"
#include "util/carousel/Pager.h"
#include "util/carousel/ScrollRectGridLoopable.h"

#include <algorithm>

namespace MenuTest {

namespace {

using Quillet::Theme;
using Quillet::UI::ButtonState;
using Quillet::UI::DotState;
using namespace Quillet::UI;

// The accessors look the view up on each call and keep no pointer. The other helpers act on the
// screen and then let time pass, so a caller can check the result straight away.
class Menus : public MenuFixture {
protected:
    GradeSelectionNavView* Grades() { return ScreenView<GradeSelectionNavView>(); }
    GameSelectionNavView* Games() { return ScreenView<GameSelectionNavView>(); }
    DialogDifficultyNavView* Difficulty() { return ScreenView<DialogDifficultyNavView>(); }
    MainMenuFooterButtons* Footer() { return Find<MainMenuFooterButtons>(); }

    // Presses the real button of the one grade asked for. A theme without a button presses nothing
    // and reports nothing, and a caller sees that only in its own checks.
    void ChooseGrade(Theme theme) {
        for (const auto& button : Grades()->gradeButtons)
            if (button->theme == theme) button->menuButton->button()->Press();
        Seconds(0.1);
    }
    // Must start on the grade selection. The grade comes first because confirming without one
    // stays on that screen, and the second of waiting covers the change of screen.
    void ToGames(Theme theme) {
        ChooseGrade(theme);
        Grades()->confirmButton->Press();
        Seconds(1.0);
    }
    // Drops what the service returns and runs the app for 0.8 s. A test that needs the returned
    // value, or the moment right after the press, calls the service itself.
    void BackKey() {
        session.BackButtonService().HandleBackButtonPress();
        Seconds(0.8);
    }
    // Gathers all selected buttons instead of stopping at the first, so two grades lit at once
    // would show up as an extra name in the comparison.
    Strings SelectedGrades() {
        Strings selected;
        for (const auto& button : Grades()->gradeButtons)
            if (button->menuButton->ViewModel()->GetButtonState() == ButtonState::Selected)
                selected.emplace_back(Quillet::ThemeName(button->theme));
        return selected;
    }
    // Counts scenes by the prefix of their name: "MainMenu" alone gives 0, and "MainMenu" with
    // "Game_WordGrid" gives 1. A result of 2 would mean a run was started twice, and 0 after a run
    // means its scene is gone.
    std::size_t GameSceneLoads() {
        std::size_t count = 0;
        for (const std::string& scene : LoadedScenes()) count += scene.starts_with("Game_") ? 1 : 0;
        return count;
    }
};

TEST_F(Menus, StartUpEndsOnTheGradeSelectionAndAFreshInstallHasNoGradeUntilOneIsTapped) {
    EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"}) << "the intro and the loading screen are gone";
    EXPECT_EQ(Current(), State::GradeSelection);
    EXPECT_TRUE(Shown(&Grades()->gameObject()));
    EXPECT_TRUE(SelectedGrades().empty());
    // Dimmed, and a tap asks for a grade instead of doing nothing in silence.
    EXPECT_LT(Grades()->confirmLook->alpha(), 1.0f);
    // Nothing is selected yet, so this press has to stay on the screen, play the spoken request
    // and log the missing choice.
    Grades()->confirmButton->Press();
    Seconds(0.8);
    EXPECT_EQ(Current(), State::GradeSelection);
    EXPECT_TRUE(session.Audio().IsPlaying(Quillet::AudioCues::CHOOSE_GRADE));
    EXPECT_TRUE(log.Contains("Currently Selected: None"));
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());

    ChooseGrade(Theme::Fantasy);
    EXPECT_EQ(SelectedGrades(), Strings{"Fantasy"});
    EXPECT_EQ(Grades()->confirmLook->alpha(), 1.0f);
    // The tap alone stores the grade: confirm has not been pressed since Fantasy was chosen.
    EXPECT_EQ(session.Store().GetInt(Quillet::Services::AppInfoService::CURRENT_THEME_KEY), 3);
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

TEST_F(Menus, TheCarouselHoldsTheGradesGamesInCatalogueOrderAndIsRebuiltWhenTheGradeChangesElsewhere) {
    ToGames(Theme::Underwater);
    EXPECT_EQ(Current(), State::GameSelection);
    auto cardIds = [this] {
        Strings ids;
        for (const auto& card : Games()->Cards()) ids.push_back(card->ViewModel()->Id());
        return ids;
    };
    // Built from the catalogue with the same grade filter, in list order, so the comparison
    // catches a missing, doubled or misplaced card.
    Strings expected;
    for (const auto& info : Info().GameInfoList())
        if (info->IsOfferedIn(Theme::Underwater)) expected.push_back(info->id);
    EXPECT_EQ(cardIds(), expected);
    EXPECT_EQ(Games()->pager->GetPageCount(), static_cast<int>(expected.size()));
    // A game of the registry is playable; the others say "Kommt bald!".
    std::size_t comingSoon = 0;
    for (const auto& card : Games()->Cards()) {
        // Being in the built-in registry decides whether a game is playable, so the badge must be
        // the exact opposite of this flag.
        const bool built = Quillet::Games::GameRegistry::BuiltIn().Find(card->ViewModel()->Id()) != nullptr;
        EXPECT_EQ(Shown(card->comingSoonBadge.Get()), !built) << card->ViewModel()->Id();
        comingSoon += built ? 0 : 1;
    }
    // Fewer badges than cards means at least one card is playable, which the search for the first
    // playable card further down relies on.
    EXPECT_LT(comingSoon, Games()->Cards().size()) << "the word grid is built";

    // Scrolls the row before the grade changes, so the check on the snapped card below tests a
    // reset and not a row nobody had touched.
    Games()->carousel->MoveImmedaitelyTo(4);
    Footer()->OnAbout();
    Seconds(1.0);
    // The grade is changed while the about screen is up, not through the grade selection, so the
    // cards have to follow the change of theme itself.
    Info().SetCurrentTheme(Theme::Space);
    Seconds(0.2);
    EXPECT_EQ(Games()->Cards().size(), GamesOf(Theme::Space));
    // Counts the children of the row as well as the card list, since an old card still waiting to
    // be destroyed would be in the first but not the second.
    EXPECT_EQ(Games()->carousel->content->childCount(), static_cast<int>(GamesOf(Theme::Space)))
        << "no card on its way out is counted";
    BackKey();
    EXPECT_EQ(Current(), State::GameSelection);
    // The snapped index is used to look up a card and is compared with the pager, so the row and
    // its dots must agree on the same position.
    const int snapped = Games()->carousel->SnappedIndex();
    EXPECT_TRUE(Games()->Cards()[snapped]->IsPlayable()) << "the row starts at the first playable card again";
    EXPECT_EQ(Games()->pager->GetCurrentPage(), snapped);

    // A grade without games shows an empty row, and swiping it finds nothing to move.
    Info().SetCurrentTheme(Theme::None);
    Seconds(0.2);
    Games()->carousel->MoveToNextAnimated();
    Seconds(0.5);
    EXPECT_TRUE(Games()->Cards().empty());
    EXPECT_EQ(Games()->pager->GetPageCount(), 0);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

// The page dots are big enough to see and tap, light, and each sits on a dark ring, so it reads on the
// coral and water of grade 1 as on the night sky of grade 4.
TEST_F(Menus, ThePagerDotsAreLargeAndLightOnADarkRingInEveryGrade) {
    for (const Theme theme : {Theme::Underwater, Theme::Space}) {
        Info().SetCurrentTheme(theme);
        // The theme is set first, so the game selection opens with the cards, and therefore the
        // dots, of the grade under test.
        Nav().NavigateToGameSelection(true);
        Seconds(1.0);
        Brambly::OldScripts::Pager& pager = *Games()->pager;
        // Without pages the loop below would check nothing and the test would pass empty.
        ASSERT_GT(pager.GetPageCount(), 1);
        for (int i = 0; i < pager.GetPageCount(); ++i) {
            auto& dot = pager.transform().GetChild(i).gameObject();
            auto* icon = dot.GetComponent<Brambly::OldScripts::PagerIcon>();
            const Engine::Image* ring = dot.transform().Find("Ring")->gameObject().GetComponent<Engine::Image>();
            // The reference canvas is 1080 px high: its units are pixels of a 1080p screen.
            EXPECT_GE(icon->selector->transform().rect().height * 0.75f, 40.0f) << "seen at 1080p";
            // The ring has to be taller than the dot, or none of it would show around the edge.
            EXPECT_GT(ring->transform().rect().height, icon->selector->transform().rect().height);
            // Adds up the three channels, so a dark tint passes as well as black: 0.1, 0.2 and 0.3
            // give 0.6, while a mid grey of 0.5 each gives 1.5 and fails.
            EXPECT_LT(ring->color().r + ring->color().g + ring->color().b, 1.0f) << "the ring is dark";
            const Engine::Color shown = icon->selector->color();
            // Takes the brightest channel, so a coloured dot counts as light too: 1.0, 0.8 and 0.2
            // pass, an even grey of 0.9 does not.
            EXPECT_GE(std::max({shown.r, shown.g, shown.b}), 0.95f) << "the dot is light, selected or not";
            EXPECT_GE(shown.a, 0.95f);
        }
    }
}

TEST_F(Menus, ADoubleTapOnTheDifficultiesStartsOneRunAndAnUnknownDifficultyIsLogged) {
    ToGames(Theme::Underwater);
    auto record = Record("Game_WordGrid", Theme::Underwater);
    ASSERT_NE(record, nullptr);
    Quillet::Services::DialogService dialogs;
    dialogs.ShowDifficultyDialog(record);
    Seconds(0.5);
    ASSERT_EQ(Difficulty()->Buttons().size(), record->difficulties.size());

    // An id the record does not have must leave an error in the log and load no scene. The dialog
    // stays usable, as the taps below go to the same one.
    Difficulty()->SelectDifficultyId(99);
    EXPECT_TRUE(log.Contains("DialogDifficultyNavView: Game_WordGrid has no difficulty 99", Engine::LogLevel::Error));
    EXPECT_EQ(GameSceneLoads(), 0u);

    // Two fingers, one frame: the first tap closes the dialog to the second.
    Difficulty()->Buttons().front()->menuButton->button()->Press();
    // No time passes between the two taps, so the dialog has to lock itself within the first one
    // and cannot wait for its closing animation.
    Difficulty()->Buttons().back()->OnClick();
    EXPECT_FALSE(Difficulty()->panel->IsInteractable());
    // Waits for both conditions, because the state and the loading screen need not change in the
    // same frame. The 20 s are a limit, not a fixed wait.
    ASSERT_TRUE(app.RunUntil([this] { return Current() == State::Game && LoadingGone(); }, 20.0));
    Seconds(0.5);
    EXPECT_EQ(GameSceneLoads(), 1u);
    ASSERT_TRUE(record->SelectedDifficulty.has_value());
    // The first button's id shows that the first tap won, and that the second did not overwrite
    // the choice after the run had started.
    EXPECT_EQ(record->SelectedDifficulty->id, record->difficulties.front().id);
    EXPECT_EQ(record->CurrentTheme, Theme::Underwater);

    // However the run ends, the menu is back on the game selection once its scene is gone.
    session.GameService().Unload();
    ASSERT_TRUE(app.RunUntil([this] { return GameSceneLoads() == 0; }, 5.0));
    Seconds(0.5);
    EXPECT_EQ(Current(), State::GameSelection);
}

// Opens and cancels the dialog for one game first, so the view still holds that game's content
// when the help for another game is asked for. The help must then replace the title and hide the
// buttons, and the next normal dialog must undo both.
TEST_F(Menus, HelpFromARunShowsThatRunsGameWithoutButtonsAndTheNextDialogShowsThemAgain) {
    ToGames(Theme::Jungle);
    auto shownLast = Record("Game_Memory", Theme::Jungle);
    auto running = Record("Game_WordGrid", Theme::Jungle);
    Quillet::Services::DialogService dialogs;
    dialogs.ShowDifficultyDialog(shownLast);
    Seconds(0.5);
    Difficulty()->OnCancel();
    Seconds(0.5);

    // The help takes its game from this current record, which is why it is set before navigating.
    // It is cleared again below before the next normal dialog.
    Info().SetCurrentGameInfo(running);
    Nav().NavigateToDifficultySelection();
    Seconds(0.5);
    EXPECT_EQ(Difficulty()->title->text(), running->gameTitle);
    EXPECT_FALSE(Shown(&Difficulty()->Buttons().front()->gameObject()));
    EXPECT_FALSE(Shown(Difficulty()->fader.Get()));
    EXPECT_EQ(Current(), State::GameSelection) << "the help opens detached";
    BackKey();
    EXPECT_FALSE(Shown(&Difficulty()->gameObject())) << "the back key closes the help";

    Info().SetCurrentGameInfo(nullptr);
    dialogs.ShowDifficultyDialog(shownLast);
    Seconds(0.5);
    EXPECT_EQ(Difficulty()->title->text(), shownLast->gameTitle);
    EXPECT_TRUE(Shown(&Difficulty()->Buttons().front()->gameObject()));
    EXPECT_TRUE(Shown(Difficulty()->fader.Get()));
}

TEST_F(Menus, TheFirstVisitTutorialCountsAsHeardAfterFiveSecondsOnly) {
    Engine::AudioManager& audio = session.Audio();
    ToGames(Theme::Underwater);
    EXPECT_TRUE(audio.IsPlaying(Quillet::AudioCues::GAME_SELECTION_TUTORIAL));
    EXPECT_FALSE(audio.IsPlaying("gradeSelection")) << "the tutorial stops the speech first";
    // Stopped after a second: not heard.
    Seconds(1.0);
    // The speech has played for about two seconds here, one of them inside the helper. With the
    // five seconds after it, far more than five have passed since it began, so a timer that
    // ignored the stop would wrongly store 1.
    audio.StopCategory("Speech");
    Seconds(5.0);
    // The default of 0 makes a key that was never written read the same as one written as 0.
    EXPECT_EQ(session.Store().GetInt(GameSelectionNavView::FIRST_START_KEY, 0), 0);

    // Once per app run: the next visit is silent, however it went.
    Footer()->OnAbout();
    Seconds(1.0);
    Footer()->OnHome();
    Seconds(1.0);
    EXPECT_FALSE(audio.IsPlaying(Quillet::AudioCues::GAME_SELECTION_TUTORIAL));
}

// The counterpart to the test above: one second in the helper and 5.5 here take the speech past
// the five second mark without a stop, so the flag must be stored.
TEST_F(Menus, TheFirstVisitTutorialHeardForFiveSecondsIsNotPlayedAgain) {
    ToGames(Theme::Underwater);
    Seconds(5.5);
    EXPECT_EQ(session.Store().GetInt(GameSelectionNavView::FIRST_START_KEY, 0), 1);
}

TEST_F(Menus, TheFooterFollowsTheNavigationStateFromItsFirstOne) {
    // The highscore button stands in for the whole footer.
    auto footerShown = [this] { return Shown(&Footer()->highscoreButton->gameObject()); };
    // A faded button could still catch taps, so visibility, raycasts and interaction are all
    // checked. A missing group counts as taking no taps.
    auto backTakesTaps = [this] {
        auto* group = Footer()->backButton->GetComponent<Engine::CanvasGroup>();
        return group && group->alpha() > 0.0f && group->blocksRaycasts() && group->interactable();
    };
    // One step of a walk through the menu. The rows depend on their order, as each action starts
    // on the screen the row before it reached, and the first does nothing, so that it checks the
    // state left by start-up.
    struct Row {
        const char* screen;
        std::function<void()> go;
        State state;
        bool footer;
        bool back;
        bool speaker;
        const char* selected;  // the footer button shown selected
    };
    const Row rows[] = {
        {"grade selection", [] {}, State::GradeSelection, false, false, false, ""},
        {"game selection", [this] { ToGames(Theme::Jungle); }, State::GameSelection, true, true, true, "Footer_Home"},
        {"about", [this] { Footer()->OnAbout(); }, State::About, true, false, false, "Footer_About"},
        {"home", [this] { Footer()->OnHome(); }, State::GameSelection, true, true, true, "Footer_Home"},
        {"grades", [this] { Footer()->OnBackToGradeSelection(); }, State::GradeSelection, false, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        row.go();
        Seconds(1.0);
        EXPECT_EQ(Current(), row.state);
        EXPECT_EQ(footerShown(), row.footer);
        EXPECT_EQ(backTakesTaps(), row.back);
        EXPECT_EQ(Footer()->speakerButton->gameObject().activeSelf(), row.speaker);
        for (const char* button : {"Footer_Home", "Footer_About"}) {
            // Only a shown footer is found.
            const Engine::GameObject* object = Engine::GameObject::Find(button);
            if (!object) continue;
            // Compares two truth values, so a button lit on the wrong screen fails just like one
            // that stays dark on its own.
            EXPECT_EQ(object->GetComponent<MenuButtonView>()->ViewModel()->GetButtonState() == ButtonState::Selected,
                      std::string(button) == row.selected)
                << button;
        }
    }

    // A new best of grade 2 lights the dot while grade 2 is chosen.
    ChooseGrade(Theme::Jungle);
    // The flag belongs to the grade chosen at this moment, so Jungle has to be picked before it is
    // set. Changing to Fantasy must then turn the dot off without clearing anything by hand.
    Info().SetNewHighscoreAvailableForCurrentTheme(true);
    EXPECT_EQ(Footer()->highscoreButton->ViewModel()->GetDotState(), DotState::Green);
    ChooseGrade(Theme::Fantasy);
    EXPECT_EQ(Footer()->highscoreButton->ViewModel()->GetDotState(), DotState::Off);
}

TEST_F(Menus, TheBackKeyClosesTheTopDialogOrLeavesTheScreenForItsParent) {
    BackKey();
    // The pointer is kept for the rest of the test: the dialog is hidden when closed and is opened
    // again at the end.
    auto* closeApp = ScreenView<DialogCloseAppNavView>();
    EXPECT_TRUE(Shown(&closeApp->gameObject())) << "back on the grade selection asks before closing";
    // A second press has to close the question, not answer it, so the app stays on the grade
    // selection.
    BackKey();
    EXPECT_FALSE(Shown(&closeApp->gameObject()));
    EXPECT_EQ(Current(), State::GradeSelection);

    ToGames(Theme::Space);
    Footer()->OnHelp();
    Seconds(0.5);
    auto* help = ScreenView<HelpNavView>();
    EXPECT_TRUE(Shown(&help->gameObject()));
    BackKey();
    EXPECT_FALSE(Shown(&help->gameObject()));
    EXPECT_EQ(Current(), State::GameSelection);
    // With the help closed, the same key now leaves the screen. One press must not do both, which
    // is why the state is checked between the two.
    BackKey();
    EXPECT_EQ(Current(), State::GradeSelection);
    EXPECT_FALSE(app.isQuitting());

    BackKey();
    closeApp->OnCloseApp();
    EXPECT_TRUE(app.isQuitting()) << "leaving through the close-app dialog ends the app";
}

// The back key at moments after a difficulty is chosen, while the loading screen is up or on its way: it
// does nothing, and the run comes up on its own screen, not paused.
TEST_F(Menus, TheBackKeyDoesNothingWhileTheLoadingScreenIsUp) {
    ToGames(Theme::Underwater);
    auto record = Record("Game_WordGrid", Theme::Underwater);
    ASSERT_NE(record, nullptr);
    Quillet::Services::DialogService dialogs;
    // The waits fall between the very frame of the tap (0.0) and almost a second later, so the
    // press meets the load at different stages.
    for (const double wait : {0.0, 0.15, 0.3, 0.6, 0.9}) {
        SCOPED_TRACE(wait);
        dialogs.ShowDifficultyDialog(record);
        Seconds(0.5);
        Difficulty()->Buttons().front()->OnClick();
        Seconds(wait);
        // Guards the premise: either the loading screen is up or a scene request is still running.
        // Otherwise the press would land in the finished run, where this test says nothing about
        // it.
        ASSERT_FALSE(LoadingGone() && !Brambly::Library::SceneManagement::SceneLoader::RequestInFlight())
            << "the loading screen is gone already";
        // Calls the service directly because the returned null, meaning that nothing took the
        // press, is what matters here, and no extra time may pass.
        EXPECT_EQ(session.BackButtonService().HandleBackButtonPress(), nullptr);
        ASSERT_TRUE(app.RunUntil([this] { return Current() == State::Game && LoadingGone(); }, 20.0));
        Seconds(0.5);
        EXPECT_EQ(Current(), State::Game);
        EXPECT_FALSE(session.GameService().IsPaused());
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        // Ends the run and waits for the game selection, so the next round opens its dialog from
        // the same starting point.
        session.GameService().Unload();
        ASSERT_TRUE(app.RunUntil([this] { return GameSceneLoads() == 0; }, 5.0));
        Seconds(0.5);
        ASSERT_EQ(Current(), State::GameSelection);
    }
}

// Random taps and back presses over the menu; whatever the order, once the panels have settled the
// navigation state names the one screen shown, the footer shows exactly in its states, and at most one
// dialog is open.
TEST_F(Menus, RandomMenuNavigationSettlesIntoAConsistentState) {
    // The fixed seed gives the same sequence on each run, so a failing trail can be replayed.
    Engine::RandomGenerator random(20261224);
    const Theme grades[] = {Theme::Underwater, Theme::Jungle, Theme::Fantasy, Theme::Space};
    // The direct calls below would get past a dialog that covers the screen, so the actions ask
    // this first. Only the back key goes unguarded, since it is meant to work on dialogs too.
    auto noDialog = [this] {
        return !Shown(&Difficulty()->gameObject()) && !Shown(&ScreenView<HelpNavView>()->gameObject()) &&
               !Shown(&ScreenView<DialogCloseAppNavView>()->gameObject());
    };
    auto footer = [&] { return noDialog() && Shown(&Footer()->highscoreButton->gameObject()); };
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"grade",
         [&] {
             if (noDialog() && Current() == State::GradeSelection) ChooseGrade(grades[random.Range(0, 4)]);
         }},
        {"confirm",
         [&] {
             if (noDialog() && Current() == State::GradeSelection) Grades()->confirmButton->Press();
         }},
        {"back", [&] { session.BackButtonService().HandleBackButtonPress(); }},
        {"home",
         [&] {
             if (footer()) Footer()->OnHome();
         }},
        {"about",
         [&] {
             if (footer()) Footer()->OnAbout();
         }},
        {"help",
         [&] {
             if (footer()) Footer()->OnHelp();
         }},
        {"grades",
         [&] {
             if (footer()) Footer()->OnBackToGradeSelection();
         }},
        {"card",
         [&] {
             const auto& cards = Games()->Cards();
             // The check for an empty list comes before the draw, because a range from 0 to 0 has
             // no card to pick. The upper end is exclusive, so 4 cards give an index from 0 to 3.
             if (noDialog() && Current() == State::GameSelection && !cards.empty())
                 cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size())))]->OnClick();
         }},
        {"swipe",
         [&] {
             if (noDialog() && Current() == State::GameSelection) Games()->carousel->MoveToNextAnimated();
         }},
    };
    std::string trail;
    for (int step = 0; step < 80; ++step) {
        // A child reaches the footer and the screens only while no dialog covers them.
        const auto& [name, act] = actions[static_cast<std::size_t>(random.Range(0, static_cast<int>(actions.size())))];
        // Records the name even when the guard then skips the action, and keeps the whole history,
        // since the state at a check depends on all the steps before it.
        trail += std::string(" ") + name;
        act();
        // Waits 0, 0.1 or 0.2 s, so the next action often arrives while panels are still moving.
        Seconds(random.Range(0, 3) * 0.1);
        // Checks after each eighth step, at steps 7, 15 and so on up to 79, which makes ten
        // checks. In between the panels may overlap, so nothing is compared there.
        if (step % 8 != 7) continue;
        Seconds(1.5);
        SCOPED_TRACE(trail);
        const bool onGrades = Shown(&Grades()->gameObject());
        const bool onGames = Shown(&Games()->gameObject());
        const bool onAbout = Shown(&ScreenView<AboutNavView>()->gameObject());
        // Each flag adds 1 when its screen is shown, so both an empty menu (0) and two screens on
        // top of each other (2) fail.
        EXPECT_EQ(onGrades + onGames + onAbout, 1);
        EXPECT_EQ(onGrades, Current() == State::GradeSelection);
        EXPECT_EQ(onGames, Current() == State::GameSelection);
        EXPECT_EQ(Shown(&Footer()->highscoreButton->gameObject()), !onGrades);
        const int dialogsOpen = Shown(&Difficulty()->gameObject()) + Shown(&ScreenView<HelpNavView>()->gameObject()) +
                                Shown(&ScreenView<DialogCloseAppNavView>()->gameObject());
        EXPECT_LE(dialogsOpen, 1);
        // Tapping a card can at most open the difficulty dialog, and no action here picks a
        // difficulty, so no run may have started.
        EXPECT_EQ(GameSceneLoads(), 0u);
    }
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

}

}
