#include "app/Session.h"
#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/ScoreData.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputFocus.h"
#include "games/registry/GameRegistry.h"
#include "library/ioc/Container.h"
#include "navigation/Panel.h"
#include "navigation/scenes/SceneLoader.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/ResultScreenNavView.h"
#include "results/ResultStar.h"
#include "ui/game/HighscoreInPauseNavView.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/score/NewResultBox.h"
#include "ui/score/ScoreEntryView.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Quillet::App {
namespace {

using Placement = Results::ResultPlacementHelperBase::Placement;
using Results::ResultScreenNavView;
using Results::Star;

SessionOptions TestSession() {
    SessionOptions options;
    options.assetsDir = QUILLET_ASSETS_DIR;
    return options;
}

Engine::Vec2 CenterOf(const Engine::RectTransform& rect) {
    const Engine::Vec3 center = rect.TransformPoint({rect.rect().center().x, rect.rect().center().y, 0.0f});
    return {center.x, center.y};
}

// A word grid run of grade 1 set up through the session, whose end is played by showing its result the
// way the game service does; the store is in memory.
class ResultScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.RegisterGames(Games::GameRegistry::BuiltIn());
        NewRun();
        record = session.GameService().CurrentGameInfo();
        ASSERT_NE(record, nullptr);
        Engine::Component* screen =
            Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<ResultScreenNavView>();
        ASSERT_NE(screen, nullptr);
        view = screen->gameObject().GetComponent<ResultScreenNavView>();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Input::Reset();
    }

    // A fresh run, once the scene of the last one has gone.
    void NewRun() {
        if (app.Scenes().GetSceneByName(GAME)) session.GameService().Unload();
        ASSERT_TRUE(app.RunUntil([this] { return !app.Scenes().GetSceneByName(GAME); }, 10.0));
        ASSERT_EQ(session.StartRun({GAME, 1, 1}), "");
        ASSERT_TRUE(app.RunUntil(
            [this] {
                return app.Scenes().GetSceneByName(GAME) && !Brambly::Library::SceneManagement::SceneLoader::Instance();
            },
            30.0));
    }
    void Store(std::initializer_list<std::int32_t> points) {
        for (const std::int32_t p : points) ScoreData::AddScore(session.Store(), record.get(), {"Ben", p, {}}, Theme::Underwater);
    }
    std::vector<ScoreEntry> Table() { return ScoreData::GetScoreList(session.Store(), record.get(), Theme::Underwater); }
    int EarnedPieces() {
        int earned = 0;
        for (const Puzzle::PuzzleInfo& info : session.Puzzles().Container(Theme::Underwater)->puzzles)
            for (const std::int32_t state : *session.Puzzles().GetPieceStates(info.id)) earned += state > 0;
        return earned;
    }
    // The end of the run, as the game service makes it.
    void Finish(std::int32_t score) {
        Engine::Time::SetTimeScale(0.0f);
        app.Services().TryResolve<Services::DialogService>()->ShowResultScreen(record, score);
    }
    void Seconds(double seconds) {
        const double end = Engine::Time::unscaledTimeAsDouble() + seconds;
        while (Engine::Time::unscaledTimeAsDouble() < end) app.Step();
    }
    Engine::InputField* NameField() const { return view->CurrentPlacementHelper()->newResultBox->NameInput.Get(); }
    Engine::GameObject* Button(const char* name) const { return &view->resultBox->Find(name)->gameObject(); }
    void Tap(const Engine::GameObject& object) { finger.Click(app, CenterOf(object.transform())); }
    // The close button of the table over the result, while it is open.
    static Engine::GameObject* HighscoreClose() {
        Engine::Component* screen =
            Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<UI::HighscoreInPauseNavView>();
        Engine::RectTransform* close = screen ? screen->transform().Find("Card/Close") : nullptr;
        return close && close->gameObject().activeInHierarchy() ? &close->gameObject() : nullptr;
    }
    static bool Shown(const Engine::Ref<Brambly::Library::Navigation::Panel>& panel) {
        return panel && panel->IsOpen() && panel->gameObject().activeInHierarchy();
    }

    static constexpr const char* GAME = "Game_WordGrid";
    Engine::Application app{Engine::ApplicationOptions::Headless(0.05)};
    Engine::InputSystem input{app};
    Engine::LogCapture log;
    Session session{app, TestSession()};
    Engine::InputSimulator finger{0};
    std::shared_ptr<GameInfo> record;
    ResultScreenNavView* view = nullptr;
};

// The screen as a child sees it for the results table of the score table's cases, and with every puzzle
// of the grade full: caption, star, the "Highscore" cue, a piece granted and its picture, the grade's dot.
TEST_F(ResultScreenTest, ShowsCaptionStarCuePieceAndDotForEachResult) {
    struct Case {
        const char* what;
        std::initializer_list<std::int32_t> table;
        std::int32_t score;
        bool puzzlesFull;
        Placement placement;
        const char* caption;
        Star star;
        bool cue, piece, dot;
    };
    const Case cases[] = {
        {"first run", {}, 7, false, Placement::Highscore, "Punkte erzielt. Super!", Star::Jumping, false, false, true},
        {"new best", {10}, 12, false, Placement::Highscore, "Punkte erzielt. Super!", Star::Jumping, true, true, true},
        {"tie", {10}, 10, false, Placement::Second, "Punkte erzielt.", Star::Shaking, false, false, false},
        {"third", {20, 10}, 5, false, Placement::Third, "Punkte erzielt.", Star::Shaking, false, false, false},
        {"last", {20, 15, 10}, 5, false, Placement::Last, "Punkte erzielt.", Star::Still, false, false, false},
        {"nothing", {10}, 0, false, Placement::Second, "Punkte erzielt. Du schaffst das!", Star::Shaking, false, false,
         false},
        {"nothing first", {}, 0, false, Placement::Highscore, "Punkte erzielt. Du schaffst das!", Star::Jumping, false,
         false, true},
        {"puzzles full", {10}, 12, true, Placement::Highscore, "Punkte erzielt. Super!", Star::Jumping, true, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreData::DeleteAllScores(session.Store(), session.AppInfo().GameInfoList(), Theme::Underwater);
        session.Puzzles().Delete(Theme::Underwater);
        if (c.puzzlesFull)
            while (session.Puzzles().AddNewPiece(Theme::Underwater)) {}
        session.AppInfo().SetNewHighscoreAvailableForCurrentTheme(false);
        Store(c.table);
        const int before = EarnedPieces();
        session.Audio().StopAll();

        Finish(c.score);
        ASSERT_TRUE(view->Outcome().has_value());
        EXPECT_EQ(view->Outcome()->placement, c.placement);
        EXPECT_EQ(view->captionText->text(), c.caption);
        EXPECT_EQ(view->scoreText->text(), std::to_string(c.score));
        EXPECT_EQ(view->star->Motion(), c.star);
        EXPECT_EQ(session.Audio().IsPlaying(ResultScreenNavView::HIGHSCORE_CUE), c.cue);
        EXPECT_EQ(EarnedPieces() - before, c.piece ? 1 : 0);
        EXPECT_EQ(view->puzzlePiece->activeSelf(), c.piece);
        EXPECT_EQ(session.AppInfo().NewHighscoreAvailableForCurrentTheme(), c.dot);
        EXPECT_EQ(view->highscoreButton->ViewModel()->GetDotState(), c.dot ? UI::DotState::Green : UI::DotState::Off);
        // A granted piece has its score in the table at once; any other result waits for the child.
        EXPECT_EQ(Table().size(), c.table.size() + (c.piece ? 1u : 0u));
        view->OnHome();
        EXPECT_EQ(Table().size(), c.table.size() + 1);
        NewRun();
    }
}

// One point: no pre-result animation and the content after 0.6 s; two or more: "results_anim" and 4 s.
TEST_F(ResultScreenTest, RevealsAfterTheAnimationOnlyFromTwoPoints) {
    for (const auto& [score, wait] : {std::pair{1, ResultScreenNavView::SHORT_WAIT_SECONDS},
                                      std::pair{2, ResultScreenNavView::ANIMATION_SECONDS}}) {
        SCOPED_TRACE(score);
        session.Audio().StopAll();
        Finish(score);
        EXPECT_EQ(Shown(view->_anim), score >= 2);
        EXPECT_EQ(session.Audio().IsPlaying(ResultScreenNavView::ANIMATION_CUE), score >= 2);
        Seconds(wait - 0.15);
        EXPECT_FALSE(view->IsRevealed());
        EXPECT_FALSE(Shown(view->_contentPanelHolder));
        Seconds(0.3);
        EXPECT_TRUE(view->IsRevealed());
        EXPECT_TRUE(Shown(view->_contentPanelHolder));
        EXPECT_TRUE(Shown(view->_fader));
        EXPECT_TRUE(session.Audio().IsPlaying(ResultScreenNavView::RESULTS_CUE));
        view->OnHome();
        NewRun();
    }
}

// The name field of a third place, low on the card, moves above the on-screen keyboard while it is up and
// back down when it goes; the name typed on the keyboard's keys is the one stored when home is tapped.
TEST_F(ResultScreenTest, NameFieldRisesAboveTheKeyboardAndTheTypedNameIsStored) {
    Store({20, 15});
    Finish(9);
    Seconds(5.0);
    ASSERT_TRUE(view->IsRevealed());
    Tap(NameField()->gameObject());
    ASSERT_TRUE(Engine::Input::onScreenKeyboardVisible());
    Seconds(0.6);
    auto* keyboard = view->GetComponentInChildren<Engine::OnScreenKeyboard>();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_NEAR(NameField()->transform().position().y, view->moveUpTarget->position().y, 1.0f);
    EXPECT_GT(view->resultBox->anchoredPosition().y, 0.0f);
    for (const char* key : {"Löschen", "L", "E", "A"}) {
        Tap(*keyboard->KeyLabelled(key));
        app.Step();
    }
    EXPECT_EQ(NameField()->text(), "Lea") << "a name starts with a capital, the rest is small";
    Tap(*keyboard->KeyLabelled("Fertig"));
    Seconds(0.6);
    EXPECT_FALSE(Engine::Input::onScreenKeyboardVisible());
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_NEAR(view->resultBox->anchoredPosition().y, 0.0f, 0.01f);
    Tap(*Button("Home"));
    const std::vector<ScoreEntry> table = Table();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].name, "Lea");
    EXPECT_EQ(table[2].scorePoints, 9);
    EXPECT_FALSE(view->IsShowingResult());
}

// Home, restart, restart then home, and home before the reveal each store the result once; home or
// restart before the reveal also stops the reveal, the star and the keyboard routine.
TEST_F(ResultScreenTest, LeavingStoresTheResultOnce) {
    struct Case {
        const char* what;
        bool restart, homeAfter, beforeReveal;
    };
    const Case cases[] = {{"home", false, false, false},
                          {"restart", true, false, false},
                          {"restart then home", true, true, false},
                          {"home during the reveal", false, false, true},
                          {"restart during the reveal", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreData::DeleteAllScores(session.Store(), session.AppInfo().GameInfoList(), Theme::Underwater);
        Store({3});
        Finish(12);
        Seconds(c.beforeReveal ? 0.5 : 5.0);
        ASSERT_EQ(view->IsRevealed(), !c.beforeReveal);
        if (!c.beforeReveal) {
            Tap(NameField()->gameObject());
            Seconds(0.1);
        }
        log.Clear();
        if (c.restart)
            view->OnRestart();
        else
            view->OnHome();
        EXPECT_FALSE(view->_panel->IsInteractable());
        EXPECT_EQ(view->star->Motion(), Star::Still);
        EXPECT_FALSE(Engine::Input::onScreenKeyboardVisible());
        if (c.homeAfter) view->OnHome();
        Seconds(6.0);
        EXPECT_FALSE(log.Contains("ShowContentPanel"));
        EXPECT_FALSE(log.Contains("no instance has been registered")) << "a direct run has no menu to go home to";
        EXPECT_FALSE(view->IsShowingResult());
        EXPECT_FALSE(view->AwaitsRestart());
        EXPECT_FALSE(view->gameObject().activeInHierarchy());
        EXPECT_EQ(Table().size(), 2u);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        if (c.restart) {
            // The restarted run is up; its own end is stored once more.
            EXPECT_NE(app.Scenes().GetSceneByName(GAME), nullptr);
            Finish(1);
            EXPECT_TRUE(view->IsShowingResult());
            view->OnHome();
            EXPECT_EQ(Table().size(), 3u);
        }
        NewRun();
    }
}

// The table button opens the game's table over the result with the result's entry in its place and marked,
// once: not stored yet, stored with a granted piece, or stored when the window lost focus. It is closed by
// its own button, and home then leaves the entry in the table once.
TEST_F(ResultScreenTest, TheTableOverTheResultMarksTheResultOnce) {
    struct Case {
        const char* what;
        std::initializer_list<std::int32_t> table;
        std::int32_t score;
        bool loseFocus;
        std::vector<std::string> rows;
        std::size_t storedBeforeHome;
    };
    const Case cases[] = {
        {"not stored yet", {20, 4}, 9, false, {"20", "9 new", "4"}, 2},
        {"stored with a piece", {10}, 12, false, {"12 new", "10"}, 2},
        {"stored on losing focus", {20, 4}, 9, true, {"20", "9 new", "4"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreData::DeleteAllScores(session.Store(), session.AppInfo().GameInfoList(), Theme::Underwater);
        Store(c.table);
        Finish(c.score);
        Seconds(5.0);
        if (c.loseFocus) {
            finger.SetWindowFocus(false);
            app.Step();
            finger.SetWindowFocus(true);
            app.Step();
        }
        Tap(*Button("Highscore"));
        Seconds(0.5);
        Engine::GameObject* close = HighscoreClose();
        ASSERT_NE(close, nullptr);
        auto* table = close->GetComponentInParent<UI::HighscoreInPauseNavView>();
        ASSERT_NE(table, nullptr);
        std::vector<std::string> rows;
        for (int i = 0; i < table->contentList->childCount(); ++i) {
            const Engine::GameObject& object = table->contentList->GetChild(i).gameObject();
            const auto* row = object.GetComponent<UI::ScoreEntryView>();
            if (row && object.activeSelf())
                rows.push_back(row->pointsText->text() + (row->indicator->activeSelf() ? " new" : ""));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Table().size(), c.storedBeforeHome) << "only looked at, not stored";
        Tap(*close);
        Seconds(0.5);
        EXPECT_EQ(HighscoreClose(), nullptr);
        Tap(*Button("Home"));
        EXPECT_EQ(Table().size(), c.table.size() + 1);
        EXPECT_FALSE(view->IsShowingResult());
        NewRun();
    }
}

// The back key on the result is "home", during the reveal or after it: the result is stored once and the
// run is left. With the table over the result it closes the table only.
TEST_F(ResultScreenTest, BackOnTheResultStoresItAndGoesHome) {
    struct Case {
        const char* what;
        double wait;
        bool tableOpen;
    };
    const Case cases[] = {{"revealed", 5.0, false}, {"during the reveal", 0.3, false}, {"over the table", 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreData::DeleteAllScores(session.Store(), session.AppInfo().GameInfoList(), Theme::Underwater);
        Store({3});
        Finish(7);
        Seconds(c.wait);
        if (c.tableOpen) {
            Tap(*Button("Highscore"));
            Seconds(0.5);
            ASSERT_NE(HighscoreClose(), nullptr);
            finger.KeyPress(Engine::KeyCode::Escape);
            Seconds(0.5);
            EXPECT_EQ(HighscoreClose(), nullptr);
            EXPECT_TRUE(view->IsShowingResult());
        }
        finger.KeyPress(Engine::KeyCode::Escape);
        Seconds(1.0);
        EXPECT_FALSE(view->IsShowingResult());
        EXPECT_EQ(Table().size(), 2u);
        EXPECT_EQ(app.Scenes().GetSceneByName(GAME), nullptr) << "the run is left";
        NewRun();
    }
}

// The app going to the background with the result up stores it with the name typed so far; coming back,
// typing on and tapping home renames that entry instead of adding a second.
TEST_F(ResultScreenTest, LosingFocusStoresTheResultAndHomeOnlyRenamesIt) {
    Finish(4);
    Seconds(5.0);
    finger.SetWindowFocus(false);
    app.Step();
    ASSERT_EQ(Table().size(), 1u);
    EXPECT_EQ(Table()[0].name, ScoreEntry::NO_NAME);
    finger.SetWindowFocus(true);
    Seconds(1.0);
    Tap(NameField()->gameObject());
    finger.Type("Ole");
    app.Step();
    view->OnHome();
    ASSERT_EQ(Table().size(), 1u);
    EXPECT_EQ(Table()[0].name, "Ole");
}

// The app ending with the result still up (the window closed, the program at its end) stores the result.
TEST(ResultScreenAtTheEnd, TheAppEndingWithTheResultUpStoresIt) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillet_result_end_" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    std::shared_ptr<GameInfo> record;
    {
        Engine::Application app{Engine::ApplicationOptions::Headless(0.05)};
        Engine::InputSystem input{app};
        SessionOptions options = TestSession();
        options.storeFile = file.string();
        Session session(app, options);
        session.RegisterGames(Games::GameRegistry::BuiltIn());
        ASSERT_EQ(session.StartRun({"Game_WordGrid", 1, 1}), "");
        record = session.GameService().CurrentGameInfo();
        Engine::Time::SetTimeScale(0.0f);
        app.Services().TryResolve<Services::DialogService>()->ShowResultScreen(record, 6);
        app.RunFor(1.0);
        ASSERT_TRUE(ScoreData::GetScoreList(session.Store(), record.get(), Theme::Underwater).empty());
    }
    Engine::Time::SetTimeScale(1.0f);
    Engine::Input::Reset();
    Engine::KeyValueStore store(file.string());
    const std::vector<ScoreEntry> table = ScoreData::GetScoreList(store, record.get(), Theme::Underwater);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].scorePoints, 6);
    std::filesystem::remove(file);
}

// Taps on home, restart, the table button and the name field, typed letters and focus changes at random
// frames: whatever the order, the result is stored once, no restart hook is left and the screen closes.
TEST_F(ResultScreenTest, RandomTapsSettleWithTheResultStoredOnce) {
    std::mt19937 random(19);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ScoreData::DeleteAllScores(session.Store(), session.AppInfo().GameInfoList(), Theme::Underwater);
        Store({5});
        Finish(static_cast<std::int32_t>(random() % 12));
        bool left = false;
        for (int frame = 0; frame < 200 && !(left && !view->IsShowingResult() && !view->AwaitsRestart()); ++frame) {
            switch (random() % 14) {
                case 0:
                    Tap(*Button("Home"));
                    left = true;
                    break;
                case 1:
                    Tap(*Button("Restart"));
                    left = true;
                    break;
                case 2:
                    Tap(*Button("Highscore"));
                    break;
                case 3:
                    Tap(NameField()->gameObject());
                    break;
                case 4:
                    finger.Type("x");
                    break;
                case 5:
                    finger.SetWindowFocus(random() % 2 == 0);
                    break;
                case 6:
                    finger.KeyPress(Engine::KeyCode::Escape);
                    break;
                case 7:
                    if (Engine::GameObject* close = HighscoreClose()) Tap(*close);
                    break;
                default:
                    app.Step();
            }
        }
        finger.SetWindowFocus(true);
        if (Engine::GameObject* close = HighscoreClose()) Tap(*close);
        if (view->IsShowingResult()) view->OnHome();
        Seconds(1.0);
        EXPECT_FALSE(view->IsShowingResult());
        EXPECT_FALSE(view->AwaitsRestart());
        EXPECT_FALSE(view->gameObject().activeInHierarchy());
        EXPECT_EQ(Table().size(), 2u);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        // The game service holds no hook of this result: a new run's set-up closes nothing.
        NewRun();
        Finish(1);
        EXPECT_TRUE(view->IsShowingResult());
        session.GameService().GameSetupDone.Invoke();
        EXPECT_TRUE(view->IsShowingResult());
        view->OnHome();
        NewRun();
    }
}

}
}
