/*
 * Checks that the spoken cues have usable clips and that the speaker button and the help pages
 * start, replace and stop them as they should. The configuration tests follow each id to its item,
 * its clip path and its decoded length. The behaviour tests navigate the app to a screen, hand the
 * button a carousel, click it, and read back which voices play and how the button looks. Prompts
 * and game introductions sit in two categories, so voices are counted over both. Navigation needs
 * a few steps to take effect before a click.
 */
#include "ui/navigation/AppFixture.h"

#include "core/AudioCues.h"
#include "core/GameCatalogue.h"
#include "engine/audio/AudioItem.h"
#include "ui/menus/InfoPages.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/speech/HelpPageAudioController.h"
#include "ui/speech/MainMenuAudioButton.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace AppTest {

namespace {

using Quillet::Theme;
using Quillet::UI::ButtonState;
using Quillet::UI::HelpPageAudioController;
using Quillet::UI::MainMenuAudioButton;
namespace Cues = Quillet::AudioCues;

// The item list and the folder passed along with it both come from the default asset root, so the
// audio files must be present there. Callers assert the result, because without items no later
// check would mean anything.
bool LoadBuiltItems(Engine::AudioManager& audio) {
    const std::filesystem::path built = Engine::Assets::DefaultRoot();
    return audio.LoadItems((built / "Audio" / "AudioItems.json").string(), built.string());
}

// The speaker over the app's services and the real audio configuration, with a menu button to light.
class SpeakerTest : public AppFixture {
protected:
    // The base fixture comes first because it provides the app and its services. The items are
    // loaded and the audio attached before StartUp, so the app starts with its sounds in place. A
    // failed assertion in here keeps the test body from running.
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(LoadBuiltItems(audio));
        audio.AttachTo(app);
        StartUp();
        Engine::GameObject* holder = Engine::GameObject::Create("Footer");
        look = Quillet::UI::MenuButtonView::Create(*holder, "Speaker", {0.0f, 0.0f}, {150.0f, 150.0f},
                                                   Quillet::UI::ButtonSizeState::Small);
        button = look->gameObject().AddComponent<MainMenuAudioButton>();
        ASSERT_NE(button, nullptr);
        button->menuButton = look;
    }

    // A carousel of `cards` cells snapped to the 0-based `snapped`.
    void Carousel(int cards, int snapped) {
        Engine::GameObject* root = Engine::GameObject::Create("Carousel");
        Engine::GameObject* content = Engine::GameObject::Create("Content", *root);
        // The cards are bare objects, since the button needs just their number and the snapped
        // index.
        for (int i = 0; i < cards; ++i) Engine::GameObject::Create("Card", *content);
        auto* carousel = root->AddComponent<Brambly::OldScripts::ScrollRectGridLoopable>();
        carousel->content = &content->transform();
        carousel->SetCellSize({400.0f, 300.0f});
        // Content and cell size have to be set before the jump, which needs cells to land on. With
        // no cards there is nothing to snap to, and the empty row test relies on that.
        carousel->MoveImmedaitelyTo(snapped);
        button->SetCarousel(carousel);
    }

    // The theme is set before navigating, so the screen opens for the right grade; the steps let
    // the navigation finish before a click.
    void ToGames(Theme theme) {
        appInfo.SetCurrentTheme(theme);
        navService.NavigateToGameSelection(nullptr, false);
        Steps(2);
    }

    ButtonState Look() const { return look->ViewModel()->GetButtonState(); }
    // Summing both categories makes an introduction that overlaps a prompt count as 2, which is
    // how the tests notice a voice that was not silenced.
    int Voices() const { return audio.CountPlaying(Cues::SPEECH) + audio.CountPlaying(Cues::GAME_INTROS); }

    Quillet::UI::MenuButtonView* look = nullptr;
    MainMenuAudioButton* button = nullptr;
};

}

TEST(SpeechCues, EveryCueTheCodePlaysHasAClipInTheCategoryItsRuleNeeds) {
    Engine::AudioManager audio;
    ASSERT_TRUE(LoadBuiltItems(audio));
    // A failed ASSERT_NE leaves just this lambda, so one missing id is reported and the loops go
    // on to check the rest.
    auto expectConfigured = [&audio](const std::string& id, const char* category) {
        const Engine::AudioItem* item = audio.FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        // A rule may come without a category; then just the item and its clip are checked.
        if (category) {
            EXPECT_EQ(item->category, category) << id;
        }
        // The length is empty when the clip cannot be read. The lower bound of 0.2 seconds also
        // rejects files that decode but are practically blank.
        const std::optional<double> length = audio.ClipLength(audio.ResolveClipPath(item->clip));
        EXPECT_TRUE(length && *length > 0.2) << id << ": the clip decodes and says something";
    };
    for (const Cues::CueRule& rule : Cues::CUE_RULES) expectConfigured(rule.id, rule.category);
    for (int n = 1; n <= Cues::MOTIVATION_CLIPS; ++n) expectConfigured(Cues::MotivationClip(n), Cues::MOTIVATION);

    // Every card of the grades with spoken cards has its introduction, and the help pages their text.
    const std::optional<std::string> catalogue = Engine::Assets::Main().LoadText(Quillet::GameCatalogue::ASSET_PATH);
    ASSERT_TRUE(catalogue);
    const Quillet::GameCatalogue::Result games = Quillet::GameCatalogue::Parse(*catalogue);
    for (const Theme theme : {Theme::Underwater, Theme::Jungle}) {
        int cards = 0;
        for (const auto& info : games.games) cards += info->IsOfferedIn(theme) ? 1 : 0;
        // Without any cards the loop below would check nothing and pass.
        ASSERT_GT(cards, 0);
        for (int card = 1; card <= cards; ++card)
            expectConfigured(MainMenuAudioButton::GameIntroId(static_cast<int>(theme), card).value(),
                             Cues::GAME_INTROS);
        // The id after the last card must be unknown. If a grade offers 13 cards, number 13 has an
        // introduction and number 14 must not, so removing a game from the catalogue also means
        // removing a clip.
        EXPECT_EQ(audio.FindItem(*MainMenuAudioButton::GameIntroId(static_cast<int>(theme), cards + 1)), nullptr)
            << "one introduction per card, no stale one";
    }
    int helpPages = 0;
    for (const Quillet::UI::InfoPage& page : Quillet::UI::LoadInfoPages()) {
        if (page.audio.empty()) continue;
        ++helpPages;
        expectConfigured(page.audio, Cues::SPEECH);
    }
    // The exact count catches a page that loses its audio name, which the loop would otherwise
    // skip silently. It has to change along with the number of spoken pages.
    EXPECT_EQ(helpPages, 2);
}

// Cards count from 1, and the number is (grade - 1) * 1000 + card, padded to four digits: grade 2
// with card 13 gives 1013. Other grades and card 0 yield no id.
TEST(SpeechCues, GameIntroIdsByGradeAndCard) {
    const std::tuple<int, int, std::optional<std::string>> cases[] = {
        {1, 3, "Game_Intro_0003"}, {1, 13, "Game_Intro_0013"}, {2, 3, "Game_Intro_1003"}, {2, 13, "Game_Intro_1013"},
        {3, 3, std::nullopt},      {4, 1, std::nullopt},       {0, 1, std::nullopt},      {1, 0, std::nullopt},
    };
    for (const auto& [grade, card, id] : cases) EXPECT_EQ(MainMenuAudioButton::GameIntroId(grade, card), id);
}

TEST_F(SpeakerTest, TheSnappedCardIsIntroducedOverAPromptAndASecondPressStopsIt) {
    ToGames(Theme::Jungle);
    // The snapped index 2 is 0-based and means card 3, which in the second grade is
    // Game_Intro_1003.
    Carousel(5, 2);
    audio.Play(Cues::GRADE_SELECTION);
    button->OnClick();
    EXPECT_TRUE(audio.IsPlaying("Game_Intro_1003"));
    EXPECT_EQ(Voices(), 1) << "an introduction silences the prompt first";
    EXPECT_EQ(Look(), ButtonState::Selected);
    // Half a second of updates shows that the selected look is held while the voice plays, and not
    // just set by the click.
    app.RunFor(0.5);
    EXPECT_EQ(Look(), ButtonState::Selected) << "while the introduction plays";

    button->OnClick();
    EXPECT_EQ(Voices(), 0) << "the second press stops the introduction instead of restarting it";
    EXPECT_EQ(Look(), ButtonState::Unselected);

    // The third press starts it again, and it lets go of the look when it ends by itself.
    button->OnClick();
    EXPECT_TRUE(audio.IsPlaying("Game_Intro_1003"));
    ASSERT_TRUE(app.RunUntil([this] { return Voices() == 0; }, 30.0));
    // The button notices the end of the voice in an update of its own, so it gets one more step
    // after the sound is gone.
    Steps(1);
    EXPECT_EQ(Look(), ButtonState::Unselected);
}

TEST_F(SpeakerTest, GradesWithoutCardVoicesHearTheHelpAndStayUnselectedAndAnEmptyRowIsSilent) {
    ToGames(Theme::Fantasy);
    Carousel(4, 1);
    // This introduction was not started by the button, yet the click must silence it too.
    audio.Play("Game_Intro_0002");
    button->OnClick();
    EXPECT_TRUE(audio.IsPlaying(Cues::HELP_GAME_SELECTION));
    EXPECT_EQ(Voices(), 1) << "the click silenced the introduction";
    Steps(2);
    EXPECT_EQ(Look(), ButtonState::Unselected);

    // The new carousel replaces the one with four cards. The help from the first click is still
    // speaking, so a silent result also proves that the click stops voices before it looks for
    // something to say.
    Carousel(0, 0);
    button->OnClick();
    EXPECT_EQ(Voices(), 0) << "no card, nothing to introduce; the help that spoke is stopped";
    EXPECT_EQ(Look(), ButtonState::Unselected);
}

// A prompt behaves differently from an introduction: the second press starts it again instead of
// stopping it, and the button never takes the selected look.
TEST_F(SpeakerTest, EachScreenHasItsPromptAndTwoPressesNeverSpeakItTwice) {
    const std::pair<std::function<void()>, const char*> screens[] = {
        {[this] { navService.NavigateToHighscoreOverview(); }, Cues::BEST_RESULTS},
        {[this] { navService.NavigateToPuzzleOverview(); }, Cues::HELP_PUZZLE_OVERVIEW},
        {[this] { ToGames(Theme::Space); }, Cues::HELP_GAME_SELECTION},
    };
    // The carousel stays set on all the screens, so the prompts of the two overviews show that the
    // current screen decides, not the presence of cards.
    Carousel(3, 0);
    for (const auto& [go, prompt] : screens) {
        SCOPED_TRACE(prompt);
        go();
        Steps(3);
        audio.Play("Game_Intro_0001");
        button->OnClick();
        // The step puts the two presses into separate frames, as real clicks would be.
        Steps(1);
        button->OnClick();
        EXPECT_TRUE(audio.IsPlaying(prompt));
        EXPECT_EQ(Voices(), 1) << "one prompt, the introduction and the first press's prompt stopped";
        EXPECT_EQ(Look(), ButtonState::Unselected);
    }
    navService.NavigateToAbout();
    Steps(3);
    button->OnClick();
    EXPECT_EQ(Voices(), 0) << "nothing to say on the about screen, and the last prompt is stopped";
}

TEST_F(SpeakerTest, AHelpPageSpeaksFromTheStartEachTimeItIsShownAndStopsWhenHidden) {
    Engine::GameObject* page = Engine::GameObject::Create("HelpPage");
    // The page is inactive while it is assembled, so the controller first becomes active when
    // audioName is already set.
    page->SetActive(false);
    auto* speaker = page->AddComponent<HelpPageAudioController>();
    speaker->audioName = "H_Help_Menu";
    audio.Play(Cues::GRADE_SELECTION);
    page->SetActive(true);
    EXPECT_TRUE(audio.IsPlaying("H_Help_Menu"));
    EXPECT_FALSE(audio.IsPlaying(Cues::GRADE_SELECTION));
    app.RunFor(1.0);
    const double spoken = audio.Playing(Cues::SPEECH).front().Time();
    EXPECT_GT(spoken, 0.5);
    page->SetActive(false);
    EXPECT_EQ(audio.CountPlaying(Cues::SPEECH), 0);
    page->SetActive(true);
    // This has to be an assertion, because front() on an empty list is undefined.
    ASSERT_EQ(audio.CountPlaying(Cues::SPEECH), 1);
    // A playback time below the earlier one shows a fresh start; a resumed voice would be at or
    // beyond it.
    EXPECT_LT(audio.Playing(Cues::SPEECH).front().Time(), spoken);

    // Hidden, it stops only its own instance: another page may already speak the same text.
    Engine::AudioHandle other = audio.Play("H_Help_Menu");
    page->SetActive(false);
    EXPECT_TRUE(other.IsPlaying());
}

}
