#include "MenuFixture.h"

#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/ScoreData.h"
#include "engine/ui/Button.h"
#include "results/ResultScreenNavView.h"
#include "ui/menus/DialogDifficultyNavView.h"
#include "ui/menus/MenuButtonView.h"

namespace MenuTest {
namespace {

using Quillet::Results::ResultScreenNavView;
using Quillet::Theme;

// The result screen in the app a child opens: restart keeps the child in the game with a new run, home
// goes back to the game selection; each result goes into the table once.
class ResultInMenus : public MenuFixture {
protected:
    void StartRun() {
        dialogs.ShowDifficultyDialog(record);
        Seconds(0.5);
        auto* difficulty = ScreenView<Quillet::UI::DialogDifficultyNavView>();
        ASSERT_NE(difficulty, nullptr);
        difficulty->Buttons().front()->menuButton->button()->Press();
        ASSERT_TRUE(app.RunUntil([this] { return Current() == State::Game && LoadingGone(); }, 20.0));
        Seconds(0.5);
    }
    // The end of the run, as the game service makes it, and the content revealed.
    void Finish(std::int32_t score) {
        Engine::Time::SetTimeScale(0.0f);
        dialogs.ShowResultScreen(record, score);
        Seconds(5.0);
        ASSERT_TRUE(Result()->IsRevealed());
    }
    static ResultScreenNavView* Result() { return ScreenView<ResultScreenNavView>(); }
    std::size_t Stored() {
        return Quillet::ScoreData::GetScoreList(session.Store(), record.get(), Theme::Underwater).size();
    }

    Quillet::Services::DialogService dialogs;
    std::shared_ptr<Quillet::GameInfo> record;
};

TEST_F(ResultInMenus, RestartStaysInTheGameAndHomeReturnsToTheGames) {
    Info().SetCurrentTheme(Theme::Underwater);
    Nav().NavigateToGameSelection(false);
    Seconds(1.0);
    record = Record("Game_WordGrid", Theme::Underwater);
    ASSERT_NE(record, nullptr);
    StartRun();
    Finish(6);
    Result()->OnRestart();
    ASSERT_TRUE(app.RunUntil([] { return !Result()->AwaitsRestart(); }, 20.0));
    Seconds(1.0);
    EXPECT_EQ(Current(), State::Game) << "a restart is a new run, not the way home";
    EXPECT_NE(app.Scenes().GetSceneByName("Game_WordGrid"), nullptr);
    EXPECT_FALSE(Result()->IsShowingResult());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Stored(), 1u);

    Finish(3);
    Result()->OnHome();
    ASSERT_TRUE(app.RunUntil([this] { return !app.Scenes().GetSceneByName("Game_WordGrid"); }, 10.0));
    Seconds(1.0);
    EXPECT_EQ(Current(), State::GameSelection);
    EXPECT_EQ(Stored(), 2u);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << log.Lines(Engine::LogLevel::Error).front();
}

}
}
