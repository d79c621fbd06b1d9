/*
 * Drives the menu by pressing its buttons directly, lets game time pass, and then asks the audio
 * manager which clips and how many voices are playing. The fixture reaches the card row by
 * choosing and confirming a grade, silences what was speaking there, and leaves each test to start
 * its own voice. The checks cover the footer's speaker, the help pages and the answer of games
 * that are coming soon, mostly that one voice gives way to the next instead of talking over it.
 * Where a check follows an action with no wait between, the sound must stop within that very call.
 */
#include "MenuFixture.h"

#include "core/AndroidBackButtonService.h"
#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "results/HighscoreOverviewNavView.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "results/HighscoreOverviewNavView.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "ui/menus/DialogDifficultyNavView.h"
#include "ui/menus/GameSelectionNavView.h"
#include "ui/menus/GameSelectorView.h"
#include "ui/menus/GradeSelectionNavView.h"
#include "ui/menus/HelpNavView.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/speech/MainMenuAudioButton.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace MenuTest {

namespace {

using Quillet::Theme;
using Quillet::UI::ButtonState;
using namespace Quillet::UI;
namespace Cues = Quillet::AudioCues;

// The footer's speaker and the help in the menu the app builds, heard through the app's audio manager and
// the delivered audio configuration.
class Speaker : public MenuFixture {
protected:
    Engine::AudioManager& Audio() { return session.Audio(); }
    GameSelectionNavView* Games() { return ScreenView<GameSelectionNavView>(); }
    MainMenuFooterButtons* Footer() { return Find<MainMenuFooterButtons>(); }
    MenuButtonView& SpeakerButton() { return *Footer()->speakerButton; }

    // Expects the grade selection to be up, since it presses that screen's buttons. The grade is
    // chosen first and confirmed after a short wait, and the second wait lets the change of screen
    // finish before the row is used.
    void ToGames(Theme theme) {
        for (const auto& button : ScreenView<GradeSelectionNavView>()->gradeButtons)
            if (button->theme == theme) button->menuButton->button()->Press();
        Seconds(0.1);
        ScreenView<GradeSelectionNavView>()->confirmButton->Press();
        Seconds(1.0);
        // The first visit's explanation is another voice; these tests start in silence.
        Audio().StopCategory(Cues::SPEECH);
    }
    void PressSpeaker() {
        SpeakerButton().button()->Press();
        Seconds(0.1);
    }
    // Introductions and other speech sit in separate categories, so only their sum shows that a
    // single voice is heard. The button's click is in neither: it plays while this still counts 1.
    int Voices() { return Audio().CountPlaying(Cues::SPEECH) + Audio().CountPlaying(Cues::GAME_INTROS); }
};

TEST_F(Speaker, TheFooterIntroducesTheSnappedCardUntilPressedAgainOrTheDifficultyDialogOpens) {
    ToGames(Theme::Underwater);
    // The carousel counts from 0 and the introductions from 1, so index 4 must speak
    // Game_Intro_0005.
    Games()->carousel->MoveImmedaitelyTo(4);
    Seconds(0.5);
    PressSpeaker();
    EXPECT_TRUE(Audio().IsPlaying(Cues::SWITCH)) << "the speaker clicks like every button";
    EXPECT_TRUE(Audio().IsPlaying("Game_Intro_0005"));
    EXPECT_EQ(Voices(), 1);
    EXPECT_EQ(SpeakerButton().ViewModel()->GetButtonState(), ButtonState::Selected);
    PressSpeaker();
    EXPECT_EQ(Voices(), 0);
    EXPECT_EQ(SpeakerButton().ViewModel()->GetButtonState(), ButtonState::Unselected);

    // A playable card, then a tap on it: the dialog silences the introduction, and the button lets go.
    int playable = 0;
    while (Games()->Cards()[playable]->ViewModel()->Id() != "Game_WordGrid") ++playable;
    Games()->carousel->MoveImmedaitelyTo(playable);
    Seconds(0.5);
    PressSpeaker();
    // The first argument is the grade, the second the card's place counted from 1.
    EXPECT_TRUE(Audio().IsPlaying(*MainMenuAudioButton::GameIntroId(1, playable + 1)));
    Games()->Cards()[playable]->GetComponent<Engine::Button>()->Press();
    Seconds(0.5);
    EXPECT_TRUE(Shown(&ScreenView<DialogDifficultyNavView>()->gameObject()));
    // Counts introductions only, so a voice in the speech category would not fail this.
    EXPECT_EQ(Audio().CountPlaying(Cues::GAME_INTROS), 0);
    EXPECT_EQ(SpeakerButton().ViewModel()->GetButtonState(), ButtonState::Unselected);
}

TEST_F(Speaker, GradeThreeHearsTheHelpAndLeavingTheScreenEndsAnIntroduction) {
    ToGames(Theme::Fantasy);
    // Two presses on purpose: on this grade the second neither stops the help nor adds another,
    // and the button never stays selected as it does for an introduction.
    PressSpeaker();
    PressSpeaker();
    EXPECT_TRUE(Audio().IsPlaying(Cues::HELP_GAME_SELECTION));
    EXPECT_EQ(Voices(), 1) << "the help never twice at once";
    EXPECT_EQ(SpeakerButton().ViewModel()->GetButtonState(), ButtonState::Unselected);

    // Grade 2 speaks its cards; leaving through the footer ends the introduction.
    Footer()->OnBackToGradeSelection();
    Seconds(1.0);
    ToGames(Theme::Jungle);
    // Read before the press, from whichever card the row has opened on.
    const std::string opened = *MainMenuAudioButton::GameIntroId(2, Games()->carousel->SnappedIndex() + 1);
    PressSpeaker();
    EXPECT_TRUE(Audio().IsPlaying(opened));
    Footer()->OnAbout();
    EXPECT_EQ(Audio().CountPlaying(Cues::GAME_INTROS), 0);

    // So does the back key, which leaves by no footer button: the greeting is not spoken over.
    Footer()->OnHome();
    Seconds(1.0);
    PressSpeaker();
    // The same clip as before, so the row must have come back to the same card. It has to be
    // playing here, or the silence after the back key would prove nothing.
    ASSERT_TRUE(Audio().IsPlaying(opened));
    session.BackButtonService().HandleBackButtonPress();
    Seconds(1.0);
    EXPECT_EQ(Current(), State::GradeSelection);
    EXPECT_EQ(Audio().CountPlaying(Cues::GAME_INTROS), 0);
}

TEST_F(Speaker, HelpOpenedBeforeTheGreetingIsHeardWithoutTheGreetingOverIt) {
    ASSERT_FALSE(Audio().IsPlaying(Cues::GRADE_SELECTION)) << "the greeting waits a moment after start-up";
    Footer()->OnHelp();
    Seconds(1.5);
    EXPECT_TRUE(Audio().IsPlaying("H_Help_Menu"));
    EXPECT_FALSE(Audio().IsPlaying(Cues::GRADE_SELECTION));
}

TEST_F(Speaker, TheHelpPagesSpeakTheirTextFromTheStartEachTimeAndFallSilentWhenClosed) {
    for (const char* page : {"H_Help_Menu", "H_Help_Game"}) EXPECT_FALSE(Audio().IsPlaying(page)) << page;
    // Waits until the greeting is really speaking, so that opening the help has a voice to cut
    // off.
    ASSERT_TRUE(app.RunUntil([this] { return Audio().IsPlaying(Cues::GRADE_SELECTION); }, 10.0));
    HelpNavView* help = ScreenView<HelpNavView>();
    ASSERT_NE(help, nullptr);
    Footer()->OnHelp();
    Seconds(1.0);
    EXPECT_TRUE(Audio().IsPlaying("H_Help_Menu"));
    EXPECT_FALSE(Audio().IsPlaying(Cues::GRADE_SELECTION));
    const double heard = Audio().Playing(Cues::SPEECH).front().Time();
    EXPECT_GT(heard, 0.5);

    help->ShowMenu();
    Seconds(0.1);
    ASSERT_EQ(Audio().CountPlaying(Cues::SPEECH), 1);
    // About one second had been heard. A restarted clip stands near 0.1 now, while one left
    // running would stand near 1.1.
    EXPECT_LT(Audio().Playing(Cues::SPEECH).front().Time(), heard) << "its tab again: from the start";

    help->ShowGame();
    Seconds(0.1);
    EXPECT_TRUE(Audio().IsPlaying("H_Help_Game"));
    EXPECT_EQ(Audio().CountPlaying(Cues::SPEECH), 1);

    help->Close();
    EXPECT_EQ(Audio().CountPlaying(Cues::SPEECH), 0) << "at once, not after the fade";
    Seconds(1.0);
    Footer()->OnHelp();
    Seconds(0.1);
    EXPECT_TRUE(Audio().IsPlaying("H_Help_Menu")) << "the help opens on the menu page";
    EXPECT_EQ(Audio().CountPlaying(Cues::SPEECH), 1) << "the game page shown last did not speak as well";
}

}

// Grade 1 lists games not built yet first: the row opens past them, and tapping one, on its card or on its
// row's play button in the highscores, says that it is coming rather than only clicking.
TEST_F(Speaker, TheRowOpensOnAPlayableGameAndAComingSoonGameSaysSo) {
    ToGames(Theme::Underwater);
    const auto& cards = Games()->Cards();
    ASSERT_FALSE(cards.front()->IsPlayable()) << "the fixture needs a coming-soon game first";
    // With 2 as the snapped index, card 2 must be playable and cards 0 and 1 must not be.
    const int snapped = Games()->carousel->SnappedIndex();
    EXPECT_TRUE(cards[snapped]->IsPlayable()) << cards[snapped]->ViewModel()->Id();
    for (int i = 0; i < snapped; ++i) EXPECT_FALSE(cards[i]->IsPlayable()) << "it is the first playable card";

    cards.front()->GetComponent<Engine::Button>()->Press();
    Seconds(0.1);
    EXPECT_TRUE(Audio().IsPlaying(Cues::COMING_SOON));
    EXPECT_FALSE(Shown(&ScreenView<DialogDifficultyNavView>()->gameObject()));

    Footer()->highscoreButton->button()->Press();
    Seconds(0.8);
    // Silences the earlier speech, including any rest of the coming-soon clip from the card, so
    // the check below can only be met by the row's own button.
    Audio().StopCategory(Cues::SPEECH);
    Quillet::Results::HighscoreOverviewSelectorView* row =
        ScreenView<Quillet::Results::HighscoreOverviewNavView>()->Rows().front().Get();
    ASSERT_FALSE(row->IsPlayable());
    row->gameButton->button()->Press();
    Seconds(0.1);
    EXPECT_TRUE(Audio().IsPlaying(Cues::COMING_SOON));
    // The press leaves the highscores open instead of leading to a game.
    EXPECT_EQ(Current(), State::HighScores);
}

}
