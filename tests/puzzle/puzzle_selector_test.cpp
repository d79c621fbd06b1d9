/*
 * Checks how the puzzle cards mirror the stored piece states and what pressing them does. The
 * constructor binds the services, picks the Jungle grade and builds the overview under a bare root
 * object. The tests then change the piece data directly and call UpdatePuzzleButtons to bring the
 * cards up to date, except where a press or a deletion has to refresh them by itself.
 */
#include "core/AppInfoService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleOverviewScreen.h"
#include "puzzle/PuzzleSelector.h"

#include <gtest/gtest.h>

using namespace Quillet;
using namespace Quillet::Puzzle;

namespace {

class PuzzleSelectorTest : public ::testing::Test {
protected:
    // The services are bound and the theme is set before BuildPuzzleOverview, so the selector
    // finds both when it is built. The listener counts how often a new piece is reported as seen.
    PuzzleSelectorTest() : appInfo(store, assets), puzzles(store, assets) {
        audio.LoadItems((assets.Root() / "Audio" / "AudioItems.json").string(), assets.Root().string());
        audio.AttachTo(app);
        audio.MakeMain();
        app.Services().Bind(assets);
        app.Services().Bind(appInfo);
        app.Services().Bind(puzzles);
        appInfo.SetCurrentTheme(Theme::Jungle);
        root = Engine::GameObject::Create("Screen");
        selector = BuildPuzzleOverview(*root);
        appInfo.NewPuzzlePieceSeen.Add(this, [this] { ++seen; });
    }

    // Without a part the card itself is returned, otherwise the named child: Card(1, "Lock") looks
    // up "PuzzleOverview/Puzzle_1/Lock". The path must exist, since the result of Find is used
    // unchecked.
    Engine::GameObject& Card(int index, const char* part = nullptr) {
        const std::string path =
            "PuzzleOverview/Puzzle_" + std::to_string(index) + (part ? std::string("/") + part : "");
        return root->transform().Find(path)->gameObject();
    }
    // Fills all pieces with rest and then overwrites the first, so one call can describe a uniform
    // or a mixed puzzle.
    void SetStates(std::int32_t id, std::int32_t first, std::int32_t rest) {
        PieceStates states{};
        states.fill(rest);
        states[0] = first;
        puzzles.SetPieceStates(id, states);
    }

    // Declared first, so it is built before the other members and outlives them. The services
    // further down take store and assets and must therefore follow those two.
    Engine::LogCapture log;
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::KeyValueStore store;
    Engine::Assets assets;
    Engine::AudioManager audio;
    Services::AppInfoService appInfo;
    PuzzleDataManager puzzles;
    Engine::GameObject* root = nullptr;
    PuzzleSelector* selector = nullptr;
    int seen = 0;
};

}

TEST_F(PuzzleSelectorTest, ButtonsShowLockCheckNewMarkAndTheRightPicture) {
    struct Case {
        const char* what;
        std::int32_t first, rest;
        bool locked, checked, finishedPicture;
        const char* progress;
    };
    const Case cases[] = {
        {"nothing earned", PIECE_HIDDEN, PIECE_HIDDEN, true, false, false, "0 von 15 Teilen"},
        {"one piece earned", PIECE_LOOSE, PIECE_HIDDEN, false, false, false, "1 von 15 Teilen"},
        {"one placed, the rest earned", PIECE_PLACED, PIECE_LOOSE, false, true, false, "15 von 15 Teilen"},
        {"all placed", PIECE_PLACED, PIECE_PLACED, false, true, true, "Fertig!"},
    };
    for (const Case& c : cases) {
        // Id 202 is the puzzle behind card 1 while the Jungle grade is current.
        SetStates(202, c.first, c.rest);
        selector->UpdatePuzzleButtons();
        EXPECT_EQ(Card(1, "Lock").activeSelf(), c.locked) << c.what;
        EXPECT_EQ(Card(1, "Whiteout").activeSelf(), c.locked) << c.what;
        EXPECT_EQ(Card(1, "Check").activeSelf(), c.checked) << c.what;
        const Engine::SpritePtr& shown = Card(1, "Picture").GetComponent<Engine::Image>()->sprite();
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->name, c.finishedPicture ? "00_Picture" : "Jungle_2") << c.what;
        EXPECT_EQ(Card(1, "Progress").GetComponent<Engine::Text>()->text(), c.progress) << c.what;
    }
    EXPECT_EQ(Card(0, "Title").GetComponent<Engine::Text>()->text(), "Der kleine Affe");

    // Puzzle 202 is complete after the last case; the new piece goes to the first puzzle, and card
    // 2 must not be marked along with it.
    ASSERT_TRUE(puzzles.AddNewPiece(Theme::Jungle));
    selector->UpdatePuzzleButtons();
    EXPECT_TRUE(Card(0, "New").activeSelf());
    EXPECT_FALSE(Card(2, "New").activeSelf());
}

TEST_F(PuzzleSelectorTest, ALockedPuzzleSpeaksAndStaysAnOpenOneOpensAndIsSeen) {
    selector->UpdatePuzzleButtons();
    // The lock has a button of its own, separate from the one on the card that opens the puzzle.
    Card(0, "Lock").GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(audio.IsPlaying("switch"));
    EXPECT_TRUE(audio.IsPlaying("puzzleLocked"));
    EXPECT_EQ(seen, 0) << "a locked puzzle opened";

    ASSERT_TRUE(puzzles.AddNewPiece(Theme::Jungle));
    selector->UpdatePuzzleButtons();
    // Opening must clear the new mark in the data and on the card without another
    // UpdatePuzzleButtons call.
    Card(0).GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(puzzles.HasNewPiece(Theme::Jungle));
    EXPECT_FALSE(Card(0, "New").activeSelf());
}

TEST_F(PuzzleSelectorTest, DeletedHighscoresLockTheGradesPuzzlesAgain) {
    ASSERT_TRUE(puzzles.AddNewPiece(Theme::Jungle));
    selector->UpdatePuzzleButtons();
    EXPECT_FALSE(Card(0, "Lock").activeSelf());
    // The pieces go first, so a refresh set off by deleting the scores already finds them gone. No
    // update is requested here: the card has to lock by itself.
    puzzles.Delete(Theme::Jungle);
    appInfo.DeleteAllScores();
    EXPECT_TRUE(Card(0, "Lock").activeSelf());
}

TEST_F(PuzzleSelectorTest, AGradeWithoutPuzzlesKeepsThePreviousOne) {
    // The buttons have not been updated yet, so there is no earlier grade to fall back on and the
    // error is logged.
    appInfo.SetCurrentTheme(Theme::None);
    selector->UpdatePuzzleButtons();
    EXPECT_TRUE(log.Contains("Theme could not be found!", Engine::LogLevel::Error));
    appInfo.SetCurrentTheme(Theme::Space);
    selector->UpdatePuzzleButtons();
    appInfo.SetCurrentTheme(Theme::None);
    // Without clearing, the error from the first update would still be found and the check below
    // would fail.
    log.Clear();
    selector->UpdatePuzzleButtons();
    EXPECT_FALSE(log.Contains("Theme could not be found!"));
    EXPECT_EQ(Card(0, "Picture").GetComponent<Engine::Image>()->sprite()->name, "Space_1");
}
