#include "../navigation/AppFixture.h"

#include "core/ScoreData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/Panel.h"
#include "ui/game/GameNavView.h"
#include "ui/game/GameOverlayHelper.h"
#include "ui/game/GameScreens.h"
#include "ui/game/HighscoreInPauseNavView.h"
#include "ui/game/PauseMenuNavView.h"
#include "ui/score/ScoreEntryView.h"
#include "ui/score/ScoreListScroller.h"

#include <random>

namespace {

using namespace AppTest;
using Quillet::ScoreData;
using Quillet::UI::GameNavView;
using Quillet::UI::GameOverlayHelper;
using Quillet::UI::HighscoreInPauseNavView;
using Quillet::UI::PauseMenuNavView;
using Quillet::UI::ScoreEntryView;

// Counts the result screens opened.
class ResultView : public TestView<>, public Quillet::Services::IResultScreenView {
public:
    void ShowResults(std::shared_ptr<Quillet::GameInfo>, std::int32_t) override { ++shown; }
    int shown = 0;
};

// The test menu with the real game screens: a game selection to go home to, the difficulty dialog for the
// help, and a result screen that only counts.
void BuildMenuWithGameScreens(Engine::Scene&) {
    Engine::GameObject* root = Engine::GameObject::Create("MainMenu");
    root->AddComponent<Engine::Canvas>();
    auto* controller = root->AddComponent<NavigationController>();
    std::vector<Engine::Ref<Engine::Component>> views;
    controller->startScreen =
        AddScreen<GameSelectionView>(*root, "GameSelection", views)->GetComponent<NavigationScreen>();
    AddScreen<DifficultyView>(*root, "Difficulty", views);
    AddScreen<ResultView>(*root, "Result", views);
    Quillet::UI::BuildGameScreens(*root, views);
    auto* registry =
        Engine::GameObject::Create("Registry")->AddComponent<Brambly::Library::IoC::Controller<NavigationScreen>>();
    registry->componentsToRegister.emplace_back(controller);
    registry->navigationViews = views;
}

class GameOverlayTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app.Scenes().RegisterScene("MainMenu", BuildMenuWithGameScreens);
        StartUp();
        screen = Find<GameNavView>();
        overlay = Find<GameOverlayHelper>();
        pauseMenu = Find<PauseMenuNavView>();
        highscores = Find<HighscoreInPauseNavView>();
        results = Find<ResultView>();
        ASSERT_TRUE(screen && overlay && pauseMenu && highscores && results);
        record = CatalogueRecord(GAME);
        record->SelectedDifficulty = record->GetGameDifficultyById(1);
        record->CurrentTheme = Quillet::Theme::Jungle;
    }

    template <class T>
    T* Find() {
        for (int i = 0; i < app.Scenes().sceneCount(); ++i)
            for (Engine::GameObject* root : app.Scenes().GetSceneAt(i).GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    // Loads the game and lets it report that it is ready: the countdown starts.
    void StartRun() {
        sceneService.LoadGameScene(record, true);
        AwaitNewGame();
    }

    // Waits until a new game scene is set up, then lets its game report that it is ready.
    void AwaitNewGame() {
        SlowGame* before = game.Get();
        ASSERT_TRUE(app.RunUntil(
            [this, before] { return game && game.Get() != before && gameService.CurrentGameInfo() == record; }, 10.0));
        game->FinishSetUp();
    }

    int Transient() const { return screen->transientContainer->childCount(); }
    bool PauseMenuOpen() const { return pauseMenu->panel->IsOpen(); }

    std::shared_ptr<Quillet::GameInfo> record;
    Engine::Ref<GameNavView> screen;
    Engine::Ref<GameOverlayHelper> overlay;
    Engine::Ref<PauseMenuNavView> pauseMenu;
    Engine::Ref<HighscoreInPauseNavView> highscores;
    Engine::Ref<ResultView> results;
};

// The countdown runs on game time: frozen while the clock stands, and the game starts 3.2 s in, not before.
TEST_F(GameOverlayTest, TheCountdownRunsOnGameTimeAndStartsTheGameOnce) {
    StartRun();
    EXPECT_EQ(navService.CurrentNavigationState(), State::Game);
    EXPECT_TRUE(overlay->panel->IsOpen());
    // The countdown starts while the screen is still opening, so its numbers are filled in inactive.
    std::string numbers;
    for (int i = 0; i < Transient(); ++i)
        numbers +=
            screen->transientContainer->GetChild(i).gameObject().GetComponentInChildren<Engine::Text>(true)->text();
    EXPECT_EQ(numbers, "321");
    Engine::Time::SetTimeScale(0.0f);
    app.RunFor(5.0);
    EXPECT_FALSE(gameService.IsGameStarted());
    Engine::Time::SetTimeScale(1.0f);
    app.RunFor(3.0);
    EXPECT_FALSE(gameService.IsGameStarted());
    app.RunFor(0.4);
    EXPECT_TRUE(gameService.IsGameStarted());
    EXPECT_TRUE(game->isStarted);
    Steps(1);
    EXPECT_EQ(Transient(), 0);
}

// A second countdown drops the first: one set of numbers, and the first callback never runs.
TEST_F(GameOverlayTest, ASecondCountdownKillsTheFirst) {
    int first = 0;
    int second = 0;
    screen->ShowCountdown([&first] { ++first; });
    app.RunFor(1.5);
    screen->ShowCountdown([&second] { ++second; });
    Steps(1);
    EXPECT_EQ(Transient(), 3);
    app.RunFor(4.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Home from the pause menu, during the countdown or later: the numbers go and the game does not start;
// played on, the abandoned run never reaches its end, so no result opens over the game selection.
TEST_F(GameOverlayTest, HomeStopsTheRunBeforeTheUnload) {
    for (const bool duringCountdown : {true, false}) {
        StartRun();
        if (!duringCountdown) {
            ASSERT_TRUE(app.RunUntil([this] { return gameService.IsGameStarted(); }, 5.0));
        }
        app.RunFor(1.0);
        overlay->PauseGame();
        ASSERT_TRUE(PauseMenuOpen());
        pauseMenu->OnHome();
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        app.RunFor(120.0);
        EXPECT_EQ(results->shown, 0) << duringCountdown;
        EXPECT_EQ(Transient(), 0);
        EXPECT_EQ(navService.CurrentNavigationState(), State::GameSelection);
        EXPECT_EQ(LoadedScenes(), Strings{"MainMenu"});
        if (duringCountdown) {
            EXPECT_FALSE(gameService.IsGameStarted());
        }
    }
}

// At the end of the run the pause button is dead: no pause menu over the result, and resuming cannot
// start the finished game again.
TEST_F(GameOverlayTest, PausingAFinishedRunIsIgnored) {
    StartRun();
    ASSERT_TRUE(app.RunUntil([this] { return results->shown == 1; }, 100.0));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    overlay->PauseGame();
    screen->PauseGame();
    EXPECT_FALSE(PauseMenuOpen());
    EXPECT_FALSE(gameService.IsPaused());
    gameService.PauseGame(false);
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    app.RunFor(2.0);
    EXPECT_EQ(results->shown, 1);
}

// After "restart" the pause menu takes no taps until the new run is set up: home, continue, help, the table
// and a second restart change nothing, the new run comes up with the menu closed and the clock running, and
// no hook is left for a later set-up to close a later pause menu.
TEST_F(GameOverlayTest, ThePauseMenuTakesNoTapsWhileARestartIsPending) {
    const std::vector<std::pair<const char*, void (PauseMenuNavView::*)()>> taps = {
        {"home", &PauseMenuNavView::OnHome},       {"continue", &PauseMenuNavView::OnCancel},
        {"help", &PauseMenuNavView::OnHelp},       {"table", &PauseMenuNavView::OnHighscore},
        {"restart", &PauseMenuNavView::OnRestart}};
    StartRun();
    for (const auto& [what, tap] : taps) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(app.RunUntil([this] { return gameService.IsGameStarted(); }, 5.0));
        overlay->PauseGame();
        pauseMenu->OnRestart();
        EXPECT_FALSE(pauseMenu->panel->IsInteractable());
        (pauseMenu.Get()->*tap)();
        EXPECT_FALSE(highscores->panel->IsOpen());
        AwaitNewGame();
        app.RunFor(1.0);
        EXPECT_EQ(navService.CurrentNavigationState(), State::Game);
        EXPECT_FALSE(PauseMenuOpen());
        EXPECT_FALSE(pauseMenu->AwaitsRestart());
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

        ASSERT_TRUE(app.RunUntil([this] { return gameService.IsGameStarted(); }, 5.0));
        overlay->PauseGame();
        EXPECT_TRUE(pauseMenu->panel->IsInteractable());
        gameService.GameSetupDone.Invoke();
        app.RunFor(0.5);
        EXPECT_TRUE(PauseMenuOpen()) << "a set-up that no restart asked for closes no pause menu";
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        pauseMenu->OnCancel();
    }
}

// A second pause is ignored, so one "continue" resumes the game.
TEST_F(GameOverlayTest, PausingTwiceNeedsOneContinue) {
    StartRun();
    ASSERT_TRUE(app.RunUntil([this] { return gameService.IsGameStarted(); }, 5.0));
    overlay->PauseGame();
    screen->PauseGame();
    pauseMenu->OnCancel();
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    app.RunFor(1.0);
    EXPECT_FALSE(PauseMenuOpen());
}

TEST_F(GameOverlayTest, TheClockPulsesOnceForEachNewSecondOfTheLastTen) {
    struct Step {
        std::int32_t seconds;
        bool pulses;
    };
    const std::vector<Step> steps = {{12, false}, {11, false}, {10, true}, {10, false},
                                     {9, true},   {1, true},   {0, true},  {0, false}};
    for (const Step& step : steps) {
        overlay->OnTimeChanged(step.seconds);
        app.RunFor(0.3);
        EXPECT_EQ(overlay->timeIcon->localScale().x > 1.2f, step.pulses) << step.seconds;
        EXPECT_EQ(overlay->timeText->text(), std::to_string(step.seconds));
        app.RunFor(0.5);
    }
}

TEST_F(GameOverlayTest, ReachingZeroStopsTheMotivation) {
    audio.LoadItems(std::string(QUILLET_ASSETS_DIR) + "/Audio/AudioItems.json", QUILLET_ASSETS_DIR);
    audio.Play("Spielende_01");
    ASSERT_EQ(audio.CountPlaying("Motivation"), 1);
    overlay->OnTimeChanged(1);
    EXPECT_EQ(audio.CountPlaying("Motivation"), 1);
    overlay->OnTimeChanged(0);
    EXPECT_EQ(audio.CountPlaying("Motivation"), 0);
}

// Points earned at a place float there and at the score; a change of 0 only updates the text. Clearing the
// floaters leaves the pause button.
TEST_F(GameOverlayTest, PointChangesFloatAtTheirPlaceAndAtTheScore) {
    StartRun();
    const int atScore = overlay->scoreText->transform().childCount();
    gameService.ScoreChangedAtPosition.Invoke(3, Engine::Vec3{500.0f, 400.0f, 0.0f});
    gameService.ScoreChanged.Invoke(0);
    EXPECT_EQ(overlay->scoreText->transform().childCount(), atScore);
    gameService.ScoreChanged.Invoke(-2);
    EXPECT_EQ(Transient(), 4);
    EXPECT_EQ(overlay->scoreText->transform().childCount(), atScore + 1);
    screen->InterruptCountdown();
    Steps(1);
    EXPECT_EQ(Transient(), 0);
    EXPECT_NE(screen->gameObject().transform().Find("PauseButton"), nullptr);
    app.RunFor(1.5);
    EXPECT_EQ(overlay->scoreText->transform().childCount(), atScore);
}

TEST_F(GameOverlayTest, SetUpShowsZeroAndTheTimeLimitOrSixtyWithoutADifficulty) {
    StartRun();
    EXPECT_EQ(overlay->scoreText->text(), "0");
    EXPECT_EQ(overlay->timeText->text(), "90");
    record->SelectedDifficulty.reset();
    overlay->OnGameSetup();
    EXPECT_EQ(overlay->timeText->text(), "60");
}

// Over the pause menu the stored table alone; over the result the new entry stands behind the stored one
// with equal points, and only it is marked. Rows alternate colours in list order; names show as typed.
TEST_F(GameOverlayTest, HighscoreRowsMarkTheNewEntryByIdentity) {
    const auto rows = [this] {
        Strings shown;
        for (int i = 0; i < highscores->contentList->childCount(); ++i) {
            auto* row = highscores->contentList->GetChild(i).gameObject().GetComponent<ScoreEntryView>();
            shown.push_back(row->nameText->text() + (row->indicator->activeSelf() ? "*" : "") +
                            (row->background->color() == row->evenRowColor ? " even" : " odd"));
        }
        return shown;
    };
    highscores->ShowHighscores(record);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(highscores->noEntries->activeSelf());

    ScoreData::AddScore(store, record.get(), {"Mia", 9, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    ScoreData::AddScore(store, record.get(), {"<i>Tom</i>", 4, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    highscores->ShowHighscores(record);
    highscores->ShowHighscores(record);
    EXPECT_EQ(rows(), (Strings{"Mia even", "<i>Tom</i> odd"}));
    EXPECT_FALSE(highscores->noEntries->activeSelf());
    EXPECT_FALSE(highscores->fader->activeSelf());

    highscores->ShowHighscoresInResults(record, {"Mia", 9, Engine::DateTime::Now()}, false);
    EXPECT_EQ(rows(), (Strings{"Mia even", "Mia* odd", "<i>Tom</i> even"}));
    EXPECT_TRUE(highscores->fader->activeSelf());
    EXPECT_EQ(ScoreData::GetScoreList(store, record.get(), Quillet::Theme::Jungle).size(), 2u);
}

// A name fits its column: a short one as it is, a long one smaller, and one too long even then is cut
// with an ellipsis; none reaches into the date beside it.
TEST_F(GameOverlayTest, LongNamesFitTheirColumn) {
    ScoreData::AddScore(store, record.get(), {"Mia", 9, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    ScoreData::AddScore(store, record.get(), {"WWWWWWWWWWWWW", 8, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    ScoreData::AddScore(store, record.get(), {std::string(20, 'W'), 7, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    highscores->ShowHighscores(record);
    ASSERT_EQ(highscores->contentList->childCount(), 3);
    const auto name = [this](int row) {
        return highscores->contentList->GetChild(row).gameObject().GetComponent<ScoreEntryView>()->nameText.Get();
    };
    const int fullSize = name(0)->fontSize();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        Engine::Text* text = name(row);
        text->CalculateLayoutInputHorizontal();
        ASSERT_GT(text->preferredWidth(), 0.0f) << "the font measures";
        EXPECT_LE(text->preferredWidth(), text->transform().rect().width);
        EXPECT_GE(text->fontSize(), static_cast<int>(fullSize * ScoreEntryView::NAME_MIN_SCALE));
    }
    EXPECT_EQ(name(0)->text(), "Mia");
    EXPECT_EQ(name(1)->text(), "WWWWWWWWWWWWW");
    EXPECT_LT(name(1)->fontSize(), fullSize) << "drawn smaller, not cut";
    EXPECT_TRUE(name(2)->text().starts_with("WWWW"));
    EXPECT_TRUE(name(2)->text().ends_with(ScoreEntryView::ELLIPSIS));

    // A row shown again with a short name has its full size back.
    highscores->contentList->GetChild(2).gameObject().GetComponent<ScoreEntryView>()->Show(
        {"Ida", 7, Engine::DateTime::Now()}, 2);
    EXPECT_EQ(name(2)->fontSize(), fullSize);
    EXPECT_EQ(name(2)->text(), "Ida");
}

// A table longer than the panel: over the result it opens with the new entry in view; from the pause menu at
// its first row. The viewport's rect and the row's are compared in world space.
TEST_F(GameOverlayTest, ALongTableOverTheResultOpensAtTheNewEntry) {
    for (int points = 40; points > 0; points -= 2)
        ScoreData::AddScore(store, record.get(), {"Kind", points, Engine::DateTime::Now()}, Quillet::Theme::Jungle);
    const auto inView = [this](int index) {
        Engine::RectTransform& viewport = highscores->scroller->transform();
        Engine::RectTransform& row = highscores->contentList->GetChild(index);
        const float viewTop = viewport.TransformPoint({0.0f, viewport.rect().yMax(), 0.0f}).y;
        const float viewBottom = viewport.TransformPoint({0.0f, viewport.rect().yMin(), 0.0f}).y;
        const float rowTop = row.TransformPoint({0.0f, row.rect().yMax(), 0.0f}).y;
        const float rowBottom = row.TransformPoint({0.0f, row.rect().yMin(), 0.0f}).y;
        return std::min(rowTop, rowBottom) >= std::min(viewTop, viewBottom) - 0.5f &&
               std::max(rowTop, rowBottom) <= std::max(viewTop, viewBottom) + 0.5f;
    };
    highscores->ShowHighscoresInResults(record, {"Mia", 5, Engine::DateTime::Now()}, false);
    ASSERT_EQ(highscores->contentList->childCount(), 21);
    const int mia = 18;  // after the eighteen entries of 6 points or more, before 4 and 2
    EXPECT_TRUE(
        highscores->contentList->GetChild(mia).gameObject().GetComponent<ScoreEntryView>()->indicator->activeSelf());
    EXPECT_TRUE(inView(mia));
    EXPECT_FALSE(inView(0));

    highscores->ShowHighscores(record);
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(19));
}

// A table of 10,000 entries has row objects only around its viewport, and the rows in view are the right
// ones: over the result around the new entry, dragged to the end at the last rows, back at the first.
TEST_F(GameOverlayTest, AHugeTableShowsTheRowsInViewFromABoundedSetOfRows) {
    constexpr int COUNT = 10000;
    std::string stored = "[";
    for (int i = 0; i < COUNT; ++i)
        stored += (i ? "," : "") + std::string(R"({"name":"Kind","scorePoints":)") + std::to_string(2 * (COUNT - i)) + "}";
    store.SetString(*ScoreData::TableKey(record.get(), Quillet::Theme::Jungle), stored + "]");
    // Behind the 5001 entries of 10,000 points or more.
    constexpr int NEW_INDEX = 5001;
    const auto expectedPoints = [](int index) {
        return index < NEW_INDEX ? 2 * (COUNT - index) : index == NEW_INDEX ? 9999 : 2 * (COUNT - index + 1);
    };
    // The places of the rows in view, each checked against the entry it must show.
    const auto placesInView = [this, &expectedPoints] {
        std::vector<int> places;
        Engine::RectTransform& viewport = highscores->scroller->transform();
        const float viewTop = viewport.TransformPoint({0.0f, viewport.rect().yMax(), 0.0f}).y;
        const float viewBottom = viewport.TransformPoint({0.0f, viewport.rect().yMin(), 0.0f}).y;
        for (int i = 0; i < highscores->contentList->childCount(); ++i) {
            Engine::RectTransform& row = highscores->contentList->GetChild(i);
            const float top = row.TransformPoint({0.0f, row.rect().yMax(), 0.0f}).y;
            const float bottom = row.TransformPoint({0.0f, row.rect().yMin(), 0.0f}).y;
            if (std::min(top, bottom) < std::min(viewTop, viewBottom) - 0.5f ||
                std::max(top, bottom) > std::max(viewTop, viewBottom) + 0.5f)
                continue;
            const auto* view = row.gameObject().GetComponent<ScoreEntryView>();
            const int place = std::stoi(view->placeText->text());
            EXPECT_EQ(view->pointsText->text(), std::to_string(expectedPoints(place - 1))) << place;
            EXPECT_EQ(view->indicator->activeSelf(), place - 1 == NEW_INDEX) << place;
            places.push_back(place);
        }
        for (std::size_t i = 1; i < places.size(); ++i) EXPECT_EQ(places[i], places[i - 1] + 1);
        return places;
    };

    highscores->ShowHighscoresInResults(record, {"Mia", 9999, Engine::DateTime::Now()}, false);
    EXPECT_LE(highscores->contentList->childCount(), Quillet::UI::ScoreListScroller::WINDOW_ROWS);
    std::vector<int> places = placesInView();
    ASSERT_GE(places.size(), 5u);
    EXPECT_NE(std::ranges::find(places, NEW_INDEX + 1), places.end()) << "the new entry is in view";

    Engine::PointerEventData finger;
    finger.delta = {0.0f, 1.0e7f};
    highscores->scroller->OnDrag(finger);
    places = placesInView();
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back(), COUNT + 1) << "the last row";
    EXPECT_LE(highscores->contentList->childCount(), Quillet::UI::ScoreListScroller::WINDOW_ROWS);

    finger.delta = {0.0f, -300.0f};
    highscores->scroller->OnDrag(finger);
    EXPECT_LT(placesInView().back(), COUNT + 1);

    highscores->ShowHighscores(record);
    places = placesInView();
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), 1);
}

// Pause, continue, restart, home and the end of the run in a seeded random order; after each, once
// settled, the clock, the pause menu and the results agree with the run.
TEST_F(GameOverlayTest, RandomPauseContinueRestartHomeAndFinishSettle) {
    std::mt19937 random(18);
    StartRun();
    int expectedResults = 0;
    for (int i = 0; i < 30; ++i) {
        const int op = static_cast<int>(random() % 5);
        const bool menu = PauseMenuOpen();
        if (op == 0) overlay->PauseGame();
        if (op == 1 && menu) pauseMenu->OnCancel();
        if (op == 2 && menu) {
            pauseMenu->OnRestart();
            AwaitNewGame();
        }
        if (op == 3 && menu) {
            pauseMenu->OnHome();
            app.RunFor(1.0);
            EXPECT_EQ(navService.CurrentNavigationState(), State::GameSelection) << "step " << i;
            StartRun();
        }
        if (op == 4 && !gameService.IsPaused() && !gameService.IsGameFinished()) {
            ASSERT_TRUE(app.RunUntil([this] { return gameService.IsGameFinished(); }, 100.0));
            ++expectedResults;
        }
        app.RunFor(1.0);

        const bool paused = gameService.IsPaused();
        EXPECT_EQ(PauseMenuOpen(), paused) << "step " << i << " op " << op;
        EXPECT_EQ(Engine::Time::timeScale(), paused || gameService.IsGameFinished() ? 0.0f : 1.0f) << "step " << i;
        EXPECT_EQ(results->shown, expectedResults) << "step " << i;
        EXPECT_EQ(navService.CurrentNavigationState(), State::Game) << "step " << i;
        if (gameService.IsGameFinished()) {
            // Leaves the result as its restart does: the new run's set-up closes it and gives the clock back.
            gameService.Restart();
            AwaitNewGame();
            gameService.PauseGame(false);
        }
    }
}

}
