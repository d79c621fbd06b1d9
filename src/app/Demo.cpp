/*
 * Drives the running app through its screens with a simulated finger and back key, and saves a
 * numbered picture at each stop. RunDemo sets the route and hands one Walk to the helpers that
 * play the game run and lay the puzzle. Frames run only while a step asks for them: a step acts,
 * waits for a condition, lets the screen settle and takes the picture. Each step starts from the
 * screen the one before it left open, so their order matters. A failed step is logged and
 * remembered while the route goes on, except where a card or button needed to continue is missing.
 */
#include "app/Demo.h"

#include "app/Session.h"
#include "core/AppInfoService.h"
#include "core/GameService.h"
#include "core/NavigationService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Display.h"
#include "games/registry/GameRegistry.h"
#include "library/ioc/Container.h"
#include "navigation/scenes/SceneLoader.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/HighscoreOverviewNavView.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "results/ResultAutoPlayer.h"
#include "results/ResultScreenNavView.h"
#include "ui/menus/DialogDifficultyNavView.h"
#include "ui/menus/GameSelectionNavView.h"
#include "ui/menus/GameSelectorView.h"
#include "ui/menus/MenuButtonView.h"
#include "util/carousel/ScrollRectGridLoopable.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace Quillet::App {

namespace {

using State = Services::NavigationService::NavigationState;

// Serves as scene name, registry id and card id alike, so the three must stay equal.
constexpr const char* DEMO_GAME = "Game_WordGrid";
// Real seconds a step may take to reach its screen.
constexpr double STEP_LIMIT = 20.0;
// Passed as the settle time of the run's picture, so the run plays this long before the picture is
// taken and the pause follows.
constexpr double RUN_SECONDS = 6.0;
// Real seconds the rest of the run may take to reach its result.
constexpr double RESULT_LIMIT = 200.0;

// Takes the middle of the local rectangle and transforms it, so the result is right for any pivot;
// depth is dropped because the finger works in two dimensions.
Engine::Vec2 CenterOf(const Engine::GameObject& object) {
    const Engine::Rect rect = object.transform().rect();
    const Engine::Vec3 center = object.transform().TransformPoint({rect.center().x, rect.center().y, 0.0f});
    return {center.x, center.y};
}

// Looks the screen up by its view type in the global container, then fetches the view from the
// screen's object. Null when no screen is registered, which callers have to check.
template <class View>
View* ScreenView() {
    Engine::Component* screen = Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<View>();
    return screen ? screen->gameObject().GetComponent<View>() : nullptr;
}

// Keeps references to the application and display, so both must outlive it. Failures are not
// thrown: they clear a flag that nothing sets again, and later steps still run.
class Walk {
public:
    Walk(Session& session, Engine::Display& display, std::filesystem::path out)
        : _app(session.App()), _display(display), _out(std::move(out)) {}

    bool ok() const { return _ok; }

    // Waits for `reached`, then lets the screen settle (panels finish, pictures arrive) and takes its picture.
    void Screen(const std::string& name, const std::function<bool()>& reached, double settle = 0.8,
                double limit = STEP_LIMIT) {
        // The limit covers only the wait for the condition; settling comes on top of it. A screen
        // that is not reached gets no picture, so no misleading file is written under its name.
        if (!_app.RunUntil(reached, limit)) {
            Fail("the screen " + name + " was not reached");
            return;
        }
        Seconds(settle);
        const std::filesystem::path file = _out / (name + ".png");
        if (_display.SaveScreenshot(file.string()))
            Engine::Log::Info("demo: wrote {0}", file.string());
        else
            Fail("could not write " + file.string());
    }

    void Tap(const std::string& objectName) {
        Engine::GameObject* object = Engine::GameObject::Find(objectName);
        if (!object) return Fail("nothing to tap named " + objectName);
        Tap(*object);
    }
    void Tap(const Engine::GameObject& object) {
        _finger.Click(_app, CenterOf(object));
        Seconds(0.3);
    }
    // The key press is not given the application, so the frames that react to it are the ones run
    // by the wait after it.
    void Back() {
        _finger.KeyPress(Engine::KeyCode::Escape);
        Seconds(0.6);
    }
    void Swipe(Engine::Vec2 from, Engine::Vec2 to) {
        _finger.Drag(_app, from, to, 8);
        Seconds(0.6);
    }
    void LiftFinger() {
        _finger.Cancel(0);
        _app.Step();
    }
    // Steps whole frames, so it may overshoot by part of one. Unscaled time lets the wait end even
    // while game time is paused, and the quitting check stops it early when the app closes.
    void Seconds(double seconds) {
        const double end = Engine::Time::unscaledTimeAsDouble() + seconds;
        while (Engine::Time::unscaledTimeAsDouble() < end && !_app.isQuitting()) _app.Step();
    }
    void Fail(const std::string& why) {
        Engine::Log::Error("demo: " + why);
        _ok = false;
    }

private:
    Engine::Application& _app;
    Engine::Display& _display;
    std::filesystem::path _out;
    Engine::InputSimulator _finger{0};
    bool _ok = true;
};

// Without a navigation service the state reads as undefined, so a wait for a real state runs into
// its limit instead of dereferencing null.
State NavState(Session& session) {
    auto* nav = session.App().Services().TryResolve<Services::NavigationService>();
    return nav ? nav->CurrentNavigationState() : State::Undefined;
}

// A missing object counts as not shown, so a wait for a dialog to go away is met whether the
// dialog was hidden or destroyed.
bool Shown(const char* name) {
    const Engine::GameObject* object = Engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

bool LoadingGone() { return Brambly::Library::SceneManagement::SceneLoader::Instance() == nullptr; }

// The card of the demo's game in the carousel; it is brought to the middle by its page dot.
const UI::GameSelectorView* DemoCard(int& index) {
    auto* selection = ScreenView<UI::GameSelectionNavView>();
    if (!selection) return nullptr;
    for (std::size_t i = 0; i < selection->Cards().size(); ++i) {
        const UI::GameSelectorView* card = selection->Cards()[i].Get();
        if (card && card->ViewModel()->Id() == DEMO_GAME) {
            // Written only on a match; otherwise the caller's index keeps its value.
            index = static_cast<int>(i);
            return card;
        }
    }
    return nullptr;
}

// Expects the game's scene to be loaded already. An auto player plays the game, while this
// function pauses and resumes it, follows the result screen through its phases and returns once
// the result is left.
void PlayTheRun(Session& session, Walk& walk) {
    Engine::Scene* scene = session.App().Scenes().GetSceneByName(DEMO_GAME);
    const Games::GameEntry* game = Games::GameRegistry::BuiltIn().Find(DEMO_GAME);
    if (!scene || scene->GetRootGameObjects().empty() || !game || !game->addAutoPlayer)
        return walk.Fail("the word grid run has no scene to autoplay");
    game->addAutoPlayer(*scene->GetRootGameObjects().front());
    // Needs both conditions: the loading screen must be gone, yet the run not begun, which leaves
    // just the countdown between them.
    walk.Screen(
        "06_game_countdown", [&session] { return LoadingGone() && !session.RunStarted(); }, 0.5);
    walk.Screen(
        "07_game_run", [&session] { return session.RunStarted(); }, RUN_SECONDS);
    // The back key pauses the run, and in the pause menu goes on with it.
    walk.Back();
    walk.Screen(
        "07_pause_menu", [] { return Shown("PauseMenu"); }, 0.3);
    walk.Back();
    walk.Screen(
        "07_game_continued", [] { return !Shown("PauseMenu"); }, 0.5);
    // The run plays to its end, and its result is left as a child leaves it: a name typed, home tapped.
    auto* result = ScreenView<Results::ResultScreenNavView>();
    if (!result) return walk.Fail("the result screen is not registered");
    using Phase = Results::ResultAutoPlayer::Phase;
    // Held through a Ref that is tested before each use, as the component may be gone by the time
    // a condition is checked.
    const Engine::Ref<Results::ResultAutoPlayer> player(result->gameObject().AddComponent<Results::ResultAutoPlayer>());
    // The rest of the run has to play out before the result shows, hence the longer limit.
    walk.Screen(
        "07_result_counting", [result] { return result->IsShowingResult(); }, 1.0, RESULT_LIMIT);
    // Compares with "at least", because the player may already have moved past the phase when the
    // condition is next checked.
    walk.Screen(
        "07_result", [player] { return player && player->phase() >= Phase::Reading; }, 1.5);
    walk.Screen(
        "07_result_name", [player] { return player && player->phase() >= Phase::Typed; }, 0.1);
    walk.Screen(
        "07_result_left", [result] { return !result->IsShowingResult(); }, 0.1);
    // The player sits on the result screen's own object, so it is taken off again rather than left
    // to act on a later result.
    if (player) Engine::Object::Destroy(player.Get());
}

// The puzzles: the footer's puzzle button, the overview, a puzzle with all its pieces earned (granted
// here as result screens grant them after new bests), its pieces dragged home by the finger one by one,
// and the finished picture celebrated. Progress already in the store stays: a solved puzzle is taken
// apart by its button first.
std::string PieceName(int index) { return std::to_string(index / 3) + std::to_string(index % 3) + "_Piece"; }

// Returns the index of the first puzzle that has all its pieces but is not solved, granting one
// piece at a time until there is one. Gives -1 when the theme has no puzzles or no further piece
// can be granted; that refusal is also what ends the loop if no puzzle qualifies.
int PuzzleToLay(Puzzle::PuzzleDataManager& puzzles) {
    const Puzzle::PuzzleInfoContainer* grade = puzzles.Container(Theme::Underwater);
    if (!grade) return -1;
    for (;;) {
        for (std::size_t i = 0; i < grade->puzzles.size(); ++i)
            if (puzzles.IsComplete(grade->puzzles[i].id) && !puzzles.IsSolved(grade->puzzles[i].id))
                return static_cast<int>(i);
        if (!puzzles.AddNewPiece(Theme::Underwater)) return -1;
    }
}

void WalkThePuzzles(Session& session, Walk& walk) {
    Puzzle::PuzzleDataManager& puzzles = session.Puzzles();
    int card = PuzzleToLay(puzzles);
    // A few pieces of the next puzzle, so the overview shows one begun.
    for (int i = 0; i < 4; ++i) puzzles.AddNewPiece(Theme::Underwater);
    walk.Tap("Footer_Puzzles");
    walk.Screen("08p1_puzzle_overview",
                [&session] { return NavState(session) == State::Puzzle && Shown("PuzzleOverview"); });
    // An index of 2 taps "Puzzle_2"; -1 falls back to "Puzzle_0", which is then taken apart below
    // before it is laid.
    walk.Tap("Puzzle_" + std::to_string(std::max(card, 0)));
    if (card < 0) {
        walk.Screen("08p2_puzzle_solved_before", [] { return Shown("TakeApart"); });
        walk.Tap("TakeApart");
    }
    // "42_Piece" is the name PieceName gives index 14: 14 / 3 is 4 and 14 % 3 is 2.
    walk.Screen("08p3_puzzle_board", [] { return Shown("PuzzleField") && Shown("42_Piece"); });
    for (int i = 0; i < Puzzle::PieceCount; ++i) {
        const Engine::GameObject* piece = Engine::GameObject::Find(PieceName(i));
        // Piece and socket share the two digits in front: index 7 gives "21_Piece" and so
        // "21_Socket". This holds for indices below 30, where the quotient is a single digit.
        const Engine::GameObject* socket = Engine::GameObject::Find(PieceName(i).substr(0, 2) + "_Socket");
        if (piece && socket) walk.Swipe(CenterOf(*piece), CenterOf(*socket));
        if (i == 0)
            walk.Screen(
                "08p4_puzzle_piece_placed", [] { return true; }, 0.1);
    }
    // The take-apart button marks the puzzle as solved. The settle time is kept very short to
    // catch the start of the celebration; the next picture shows it later.
    walk.Screen(
        "08p5_puzzle_finished", [] { return Shown("TakeApart"); }, 0.05);
    walk.Screen(
        "08p6_puzzle_picture", [] { return true; }, 1.2);
    walk.Tap("PuzzleBack");
    walk.Screen("08p7_puzzle_overview_again", [] { return Shown("PuzzleOverview"); });
    walk.Back();
    walk.Screen(
        "08p8_puzzle_back_to_games", [&session] { return NavState(session) == State::GameSelection; }, 0.3);
}

}

// Returns true only if no step failed. The route starts at the intro, so the app must not have
// been taken past it before the call.
bool RunDemo(Session& session, Engine::Display& display, const std::string& outDir) {
    std::error_code error;
    // An error here is not reported by itself; if the folder cannot be used, the first screenshot
    // fails and says so.
    std::filesystem::create_directories(outDir, error);
    Walk walk(session, display, outDir);
    auto& scenes = session.App().Scenes();

    walk.Screen(
        "01_intro", [&scenes] { return scenes.GetSceneByName("Intro") != nullptr; }, 1.0);
    walk.Screen("02_grade_selection",
                [&session] { return NavState(session) == State::GradeSelection && LoadingGone(); });
    walk.Tap("Grade_Underwater");
    walk.Screen(
        "03_grade_chosen", [&session] { return session.AppInfo().CurrentTheme() == Theme::Underwater; }, 0.3);
    walk.Tap("Confirm");
    walk.Screen("04_game_selection", [&session] { return NavState(session) == State::GameSelection; });

    int index = -1;
    const UI::GameSelectorView* card = DemoCard(index);
    if (!card) {
        walk.Fail("the carousel has no card of " + std::string(DEMO_GAME));
        return false;
    }
    walk.Swipe({1300.0f, 540.0f}, {700.0f, 540.0f});
    // The condition holds at once, so this only settles and takes the picture; the same form is
    // used where a step has no state to wait for.
    walk.Screen(
        "05_carousel_swiped", [] { return true; }, 0.2);
    // DemoCard found its card through this same screen, so the view is known to resolve here.
    auto* carousel = ScreenView<UI::GameSelectionNavView>()->carousel.Get();
    // Swipes on until the carousel rests on the demo's card. The cap of 16 keeps a carousel that
    // never stops there from holding up the walk.
    for (int tries = 0; tries < 16 && carousel && carousel->SnappedIndex() != index; ++tries)
        walk.Swipe({1300.0f, 540.0f}, {800.0f, 540.0f});
    walk.Tap(card->gameObject());
    auto* dialog = ScreenView<UI::DialogDifficultyNavView>();
    // With no dialog the condition stays false, so the wait runs to its limit and records the
    // failure before the check below ends the demo.
    walk.Screen(
        "06_difficulty_dialog", [dialog] { return dialog && dialog->gameObject().activeInHierarchy(); }, 1.5);
    if (!dialog || dialog->Buttons().empty()) {
        walk.Fail("the difficulty dialog has no buttons");
        return false;
    }
    walk.Tap(dialog->Buttons().front()->gameObject());
    if (session.App().RunUntil([&scenes] { return scenes.GetSceneByName(DEMO_GAME) != nullptr; }, STEP_LIMIT))
        PlayTheRun(session, walk);
    else
        walk.Fail("the word grid scene did not load");
    // Waits for the scene to be gone as well, since the navigation state alone does not show that
    // the run was unloaded.
    walk.Screen("08_back_to_games", [&session, &scenes] {
        return NavState(session) == State::GameSelection && scenes.GetSceneByName(DEMO_GAME) == nullptr;
    });
    WalkThePuzzles(session, walk);

    // The highscores: the overview at both difficulties, the demo game's easy table (with the run just
    // played), and the delete-all dialog, which keeps the scores.
    walk.Tap("Footer_Highscores");
    walk.Screen("08a_highscores_easy", [&session] { return NavState(session) == State::HighScores; });
    walk.Tap("Difficulty_2");
    walk.Screen(
        "08b_highscores_hard", [] { return true; }, 0.3);
    walk.Tap("Difficulty_1");
    if (auto* overview = ScreenView<Results::HighscoreOverviewNavView>()) {
        // If no row belongs to the demo's game nothing is tapped, and the wait for the table
        // reports it.
        for (const auto& row : overview->Rows())
            if (row && row->ViewModel()->Id() == DEMO_GAME) walk.Tap(row->scoreButton->gameObject());
    }
    walk.Screen("08c_highscore_table", [] { return Shown("HighscoreGame"); });
    walk.Swipe({960.0f, 250.0f}, {960.0f, 650.0f});
    walk.Screen(
        "08c_highscore_table_moved", [] { return true; }, 0.2);
    walk.Back();
    walk.Tap("DeleteAll");
    walk.Screen("08d_delete_all_dialog", [] { return Shown("DeleteScoresDialog"); });
    walk.Tap("Keep");
    walk.Screen(
        "08e_scores_kept", [] { return !Shown("DeleteScoresDialog"); }, 0.3);
    walk.Back();

    walk.Tap("Footer_Help");
    walk.Screen("09_help", [] { return Shown("Help"); });
    walk.Back();
    walk.Tap("Footer_About");
    walk.Screen("10_about", [&session] { return NavState(session) == State::About; });
    walk.Tap("Tab_PrivacyPolicy");
    walk.Screen(
        "11_about_privacy", [] { return true; }, 0.3);
    walk.Back();
    walk.Screen(
        "12_back_key_to_games", [&session] { return NavState(session) == State::GameSelection; }, 0.3);
    // From here each back key goes up one level: from the games to the grades, and from the grades
    // to the dialog that asks about closing.
    walk.Back();
    walk.Screen(
        "13_back_key_to_grades", [&session] { return NavState(session) == State::GradeSelection; }, 0.3);
    walk.Back();
    walk.Screen("14_close_app", [] { return Shown("CloseAppDialog"); });
    // Declines to close, so the app keeps running frames for the last picture.
    walk.Tap("Stay");
    walk.Screen(
        "15_stayed", [] { return !Shown("CloseAppDialog"); }, 0.3);
    return walk.ok();
}

}
