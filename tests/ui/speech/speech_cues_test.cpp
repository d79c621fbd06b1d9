#include "ui/navigation/AppFixture.h"

#include "engine/audio/AudioItem.h"
#include "ui/speech/AudioCues.h"
#include "ui/speech/HelpPageAudioController.h"
#include "ui/speech/MainMenuAudioButton.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace AppTest {

namespace {

using Quillet::Theme;
using Quillet::UI::HelpPageAudioController;
using Quillet::UI::MainMenuAudioButton;
namespace Cues = Quillet::UI::AudioCues;

class SpeechCuesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const std::filesystem::path built = Engine::Assets::DefaultRoot();
        ASSERT_TRUE(audio.LoadItems((built / "Audio" / "AudioItems.json").string(), built.string()));
        audio.AttachTo(app);
        StartUp();
        button = Engine::GameObject::Create("Speaker")->AddComponent<MainMenuAudioButton>();
        ASSERT_NE(button, nullptr);
    }

    // A carousel of `cards` cells snapped to the 0-based `snapped`.
    void Carousel(int cards, int snapped) {
        Engine::GameObject* root = Engine::GameObject::Create("Carousel");
        Engine::GameObject* content = Engine::GameObject::Create("Content", *root);
        for (int i = 0; i < cards; ++i) Engine::GameObject::Create("Card", *content);
        auto* carousel = root->AddComponent<Brambly::OldScripts::ScrollRectGridLoopable>();
        carousel->content = &content->transform();
        carousel->SetCellSize({400.0f, 300.0f});
        carousel->MoveImmedaitelyTo(snapped);
        button->SetCarousel(carousel);
    }

    MainMenuAudioButton* button = nullptr;
};

}

TEST(SpeechCues, EveryCueTheCodePlaysIsConfiguredInItsCategory) {
    Engine::AudioManager audio;
    const std::filesystem::path built = Engine::Assets::DefaultRoot();
    ASSERT_TRUE(audio.LoadItems((built / "Audio" / "AudioItems.json").string(), built.string()));
    const std::pair<std::string, const char*> cues[] = {
        {Cues::SWITCH, nullptr},
        {Cues::CORRECT, nullptr},
        {Cues::WRONG, nullptr},
        {Cues::COUNTDOWN, nullptr},
        {Cues::COUNTDOWN_LAST, nullptr},
        {Cues::RESULTS_ANIM, nullptr},
        {Cues::RESULTS, nullptr},
        {Cues::HIGHSCORE, nullptr},
        {Cues::GRADE_SELECTION, Cues::SPEECH},
        {Cues::GAME_SELECTION_TUTORIAL, Cues::SPEECH},
        {Cues::DELETE_ALL, Cues::SPEECH},
        {Cues::CLOSE_APP, Cues::SPEECH},
        {Cues::PUZZLE_LOCKED, Cues::SPEECH},
        {Cues::HELP_GAME_SELECTION, Cues::SPEECH},
        {Cues::BEST_RESULTS, Cues::SPEECH},
        {Cues::HELP_PUZZLE_OVERVIEW, Cues::SPEECH},
        {"H_Help_Menu", Cues::SPEECH},
        {"H_Help_Game", Cues::SPEECH},
    };
    for (const auto& [id, category] : cues) {
        const Engine::AudioItem* item = audio.FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        if (category) {
            EXPECT_EQ(item->category, category) << id;
        }
        EXPECT_TRUE(std::filesystem::exists(audio.ResolveClipPath(item->clip))) << id;
    }
    for (int n = 1; n <= Cues::MOTIVATION_CLIPS; ++n) {
        const Engine::AudioItem* item = audio.FindItem(Cues::MOTIVATION_PREFIX + std::to_string(n));
        ASSERT_NE(item, nullptr) << n;
        EXPECT_EQ(item->category, Cues::MOTIVATION);
    }
    // Every card of the first two grades has its introduction.
    for (const int grade : {1, 2}) {
        for (int card = 1; card <= 13; ++card) {
            const std::optional<std::string> id = MainMenuAudioButton::GameIntroId(grade, card);
            ASSERT_TRUE(id) << grade << card;
            const Engine::AudioItem* item = audio.FindItem(*id);
            ASSERT_NE(item, nullptr) << *id;
            EXPECT_EQ(item->category, Cues::GAME_INTROS) << *id;
        }
    }
}

TEST(SpeechCues, GameIntroIdsByGradeAndCard) {
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(1, 3), "Game_Intro_0003");
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(1, 13), "Game_Intro_0013");
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(2, 3), "Game_Intro_1003");
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(3, 3), std::nullopt);
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(4, 1), std::nullopt);
    EXPECT_EQ(MainMenuAudioButton::GameIntroId(1, 0), std::nullopt);
}

TEST_F(SpeechCuesTest, TheSnappedCardIsIntroducedAndASecondPressStopsIt) {
    appInfo.SetCurrentTheme(Theme::Jungle);
    navService.NavigateToGameSelection(nullptr, false);
    Steps(2);
    Carousel(5, 2);
    audio.Play(Cues::GRADE_SELECTION);
    button->ReadCurrentGameInfo();
    EXPECT_TRUE(audio.IsPlaying("Game_Intro_1003"));
    EXPECT_FALSE(audio.IsPlaying(Cues::GRADE_SELECTION)) << "an introduction speaks over a prompt";
    Steps(1);
    EXPECT_EQ(button->State(), MainMenuAudioButton::ButtonState::Selected);

    button->ReadCurrentGameInfo();
    EXPECT_EQ(audio.CountPlaying(Cues::GAME_INTROS), 0);
    Steps(1);
    EXPECT_EQ(button->State(), MainMenuAudioButton::ButtonState::Unselected);

    button->ReadCurrentGameInfo();
    button->OnClick();
    EXPECT_EQ(audio.CountPlaying(Cues::GAME_INTROS), 0) << "the speaker stops the introduction it started";
}

TEST_F(SpeechCuesTest, LaterGradesHearTheHelpAndAnEmptyCarouselNothing) {
    appInfo.SetCurrentTheme(Theme::Fantasy);
    navService.NavigateToGameSelection(nullptr, false);
    Steps(2);
    Carousel(0, 0);
    button->ReadCurrentGameInfo();
    EXPECT_EQ(audio.CountPlaying(Cues::SPEECH) + audio.CountPlaying(Cues::GAME_INTROS), 0);

    Carousel(4, 1);
    button->ReadCurrentGameInfo();
    EXPECT_TRUE(audio.IsPlaying(Cues::HELP_GAME_SELECTION));
    EXPECT_EQ(audio.CountPlaying(Cues::GAME_INTROS), 0);
    Steps(1);
    EXPECT_EQ(button->State(), MainMenuAudioButton::ButtonState::Unselected);
}

TEST_F(SpeechCuesTest, ThePromptOfEachScreenAndNeverTwiceAtOnce) {
    const std::pair<std::function<void()>, const char*> screens[] = {
        {[this] { navService.NavigateToHighscoreOverview(); }, Cues::BEST_RESULTS},
        {[this] { navService.NavigateToPuzzleOverview(); }, Cues::HELP_PUZZLE_OVERVIEW},
        {[this] { navService.NavigateToGameSelection(nullptr, false); }, Cues::HELP_GAME_SELECTION},
    };
    for (const auto& [go, prompt] : screens) {
        go();
        Steps(3);
        audio.Play("Game_Intro_0001");
        button->OnClick();
        Steps(1);
        button->OnClick();
        EXPECT_TRUE(audio.IsPlaying(prompt)) << prompt;
        EXPECT_EQ(audio.CountPlaying(Cues::SPEECH), 1) << prompt;
        EXPECT_EQ(audio.CountPlaying(Cues::GAME_INTROS), 0) << prompt;
        EXPECT_EQ(button->State(), MainMenuAudioButton::ButtonState::Unselected) << prompt;
    }
    navService.NavigateToAbout();
    Steps(3);
    audio.StopAll();
    button->OnClick();
    EXPECT_EQ(audio.CountPlaying(Cues::SPEECH), 0);
}

TEST_F(SpeechCuesTest, AHelpPageSpeaksFromTheStartEachTimeItIsShown) {
    Engine::GameObject* page = Engine::GameObject::Create("HelpPage");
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
    ASSERT_EQ(audio.CountPlaying(Cues::SPEECH), 1);
    EXPECT_LT(audio.Playing(Cues::SPEECH).front().Time(), spoken);
}

}
