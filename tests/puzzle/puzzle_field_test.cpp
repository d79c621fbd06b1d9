/*
 * Plays the puzzle board without a window, from opening a puzzle to solving it and taking it
 * apart. The fixture builds an application, its services and the board; a test then sets piece
 * states in the PuzzleDataManager, opens the puzzle with InitPuzzle and moves pieces with a
 * simulated finger. States have to be set before InitPuzzle, which lays the board out from them.
 * Results are compared in three places that must agree: the pieces on the board, the states in
 * memory and the key-value store.
 */
#include "core/AppInfoService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleBoardScreen.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzlePiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

using namespace Quillet;
using namespace Quillet::Puzzle;

namespace {

// Belongs to the Underwater theme in the game's own list, which is why the fixture selects that
// theme.
constexpr std::int32_t PUZZLE = 101;

Engine::Vec2 At(const Engine::RectTransform& transform) {
    const Engine::Vec3 p = transform.position();
    return {p.x, p.y};
}

class PuzzleFieldTest : public ::testing::Test {
protected:
    // The setup sits in the constructor so that derived fixtures can pass another asset root or
    // canvas size. Sounds are loaded from the default root either way, so swapping the puzzle
    // assets does not change them.
    explicit PuzzleFieldTest(std::filesystem::path assetsRoot = Engine::Assets::DefaultRoot(),
                             Engine::Vec2 canvas = {1920.0f, 1080.0f})
        : app(Options(canvas)), assets(std::move(assetsRoot)), appInfo(store, assets), puzzles(store, assets) {
        audio.LoadItems((Engine::Assets::DefaultRoot() / "Audio" / "AudioItems.json").string(),
                        Engine::Assets::DefaultRoot().string());
        audio.AttachTo(app);
        audio.MakeMain();
        // The services are bound before BuildPuzzleBoard runs, so they are there for whatever the
        // board looks up while it is built.
        app.Services().Bind(assets);
        app.Services().Bind(appInfo);
        app.Services().Bind(puzzles);
        appInfo.SetCurrentTheme(Theme::Underwater);
        root = Engine::GameObject::Create("Screen");
        root->transform().SetAnchorMin({0.0f, 0.0f});
        root->transform().SetAnchorMax({1.0f, 1.0f});
        root->transform().SetSizeDelta({0.0f, 0.0f});
        root->AddComponent<Engine::Canvas>();
        field = BuildPuzzleBoard(*root);
        solution = &root->transform().Find("PuzzleField/Solution")->gameObject();
        takeApart = &root->transform().Find("PuzzleField/TakeApart")->gameObject();
    }

    // Replaces the states of the whole puzzle: pieces not listed fall back to the zero value,
    // which is PIECE_HIDDEN, and nothing remains from an earlier call.
    void Earn(std::initializer_list<std::pair<int, std::int32_t>> pieces) {
        PieceStates states{};
        for (const auto& [index, state] : pieces) states[index] = state;
        puzzles.SetPieceStates(PUZZLE, states);
    }
    PuzzlePiece& Piece(int index) { return *field->Piece(index); }
    // Sockets are named column first, then row, with three rows to a column counted from the top.
    // Index 4 gives 4 / 3 = 1 and 4 % 3 = 1, so "11_Socket"; index 14 gives "42_Socket". Adding 3
    // to an index therefore moves one column to the right.
    static Engine::Vec2 SocketOf(int index) {
        const std::string name = std::to_string(index / 3) + std::to_string(index % 3) + "_Socket";
        return At(Engine::GameObject::Find(name)->transform());
    }
    void DragPiece(int index, Engine::Vec2 to) { finger.Drag(app, At(Piece(index).transform()), to, 6); }
    // A key that was never written reads as -1 and not as a hidden piece.
    int StoredState(int index) { return store.GetInt(PuzzleDataManager::PieceStateKey(PUZZLE, index), -1); }
    bool SolutionShown() { return solution->activeSelf(); }

    Engine::LogCapture log;
    static Engine::ApplicationOptions Options(Engine::Vec2 canvas) {
        Engine::ApplicationOptions options = Engine::ApplicationOptions::Headless();
        options.rootSize = canvas;
        return options;
    }

    // Members are constructed in the order they are declared, whatever the initializer list says.
    // The application has to come before the input system that takes it, and the store and assets
    // before the two services built from them.
    Engine::Application app;
    Engine::InputSystem input{app};
    Engine::InputSimulator finger{0};
    Engine::KeyValueStore store;
    Engine::Assets assets;
    Engine::AudioManager audio;
    Services::AppInfoService appInfo;
    PuzzleDataManager puzzles;
    Engine::GameObject* root = nullptr;
    PuzzleField* field = nullptr;
    Engine::GameObject* solution = nullptr;
    Engine::GameObject* takeApart = nullptr;
};

}

TEST_F(PuzzleFieldTest, OpeningWithPlacedPiecesSitsThemInTheirSocketsWithoutASoundOrASave) {
    Earn({{0, PIECE_PLACED}, {4, PIECE_PLACED}, {9, PIECE_LOOSE}});
    // Written behind the store's back: a save of the in-memory states would overwrite it.
    store.SetInt(PuzzleDataManager::PieceStateKey(PUZZLE, 14), 7);
    ASSERT_NE(field, nullptr);
    field->InitPuzzle(PUZZLE);

    EXPECT_EQ(audio.CountPlaying("Effects"), 0);
    EXPECT_EQ(StoredState(14), 7);
    for (const int placed : {0, 4}) {
        EXPECT_TRUE(Piece(placed).Snapped());
        EXPECT_EQ(At(Piece(placed).transform()), SocketOf(placed));
    }
    EXPECT_EQ(Piece(9).GetState(), PIECE_LOOSE);
    EXPECT_EQ(Piece(3).GetState(), PIECE_HIDDEN);
    EXPECT_FALSE(SolutionShown());
}

TEST_F(PuzzleFieldTest, APieceSnapsOnlyIntoItsOwnSocketAndStaysThere) {
    Earn({{4, PIECE_LOOSE}});
    field->InitPuzzle(PUZZLE);

    DragPiece(4, SocketOf(7));
    EXPECT_EQ(Piece(4).GetState(), PIECE_LOOSE);
    EXPECT_EQ(StoredState(4), PIECE_LOOSE);
    EXPECT_LT(std::abs(At(Piece(4).transform()).x - SocketOf(7).x), 1.0f) << "a loose piece stays where it is let go";

    // Let go under the footer, it comes back up whole, where a finger reaches it.
    const Engine::RectTransform& area = *root->transform().Find("PuzzleField/PlayArea");
    // The rectangle is in the play area's own coordinates, while drags use world positions, so its
    // lower edge is converted first.
    const Engine::Vec3 bottom = area.TransformPoint({area.rect().center().x, area.rect().yMin(), 0.0f});
    DragPiece(4, {bottom.x, bottom.y - 60.0f});
    EXPECT_EQ(Piece(4).GetState(), PIECE_LOOSE);
    // Sockets 0 and 3 are neighbours in one row, so their distance is the cell width. It serves as
    // the height too: the piece's centre must end half a cell above the edge, which puts its whole
    // cell inside.
    const float cell = SocketOf(3).x - SocketOf(0).x;
    EXPECT_NEAR(At(Piece(4).transform()).y, bottom.y + cell * 0.5f, 1.0f);

    // A drop a little off the socket still counts: fingers are not exact.
    DragPiece(4, SocketOf(4) + Engine::Vec2{60.0f, -50.0f});
    EXPECT_TRUE(Piece(4).Snapped());
    // An exact match although the drop was 60 and 50 units off: snapping moves the piece onto the
    // socket's own position.
    EXPECT_EQ(At(Piece(4).transform()), SocketOf(4));
    EXPECT_EQ(StoredState(4), PIECE_PLACED);
    EXPECT_TRUE(audio.IsPlaying("switch"));

    DragPiece(4, {-700.0f, 300.0f});
    EXPECT_EQ(At(Piece(4).transform()), SocketOf(4)) << "a placed piece moved";
}

TEST_F(PuzzleFieldTest, TheLastPieceShowsThePictureAndTakingApartLoosensEveryPiece) {
    PieceStates all{};
    all.fill(PIECE_PLACED);
    all[14] = PIECE_LOOSE;
    puzzles.SetPieceStates(PUZZLE, all);
    field->InitPuzzle(PUZZLE);
    EXPECT_FALSE(takeApart->activeSelf());

    DragPiece(14, SocketOf(14));
    EXPECT_TRUE(SolutionShown());
    EXPECT_TRUE(takeApart->activeSelf());
    EXPECT_TRUE(audio.IsPlaying("results_anim"));
    // The pieces vanish one per frame; this loop makes 16 steps for 15 pieces, one more than
    // needed.
    for (int frame = 0; frame <= PieceCount; ++frame) app.Step();
    for (int i = 0; i < PieceCount; ++i) EXPECT_EQ(Piece(i).GetState(), PIECE_HIDDEN) << i;

    takeApart->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(SolutionShown());
    EXPECT_FALSE(takeApart->activeSelf());
    for (int i = 0; i < PieceCount; ++i) {
        EXPECT_EQ(Piece(i).GetState(), PIECE_LOOSE) << i;
        EXPECT_EQ(StoredState(i), PIECE_LOOSE) << i;
    }
}

TEST_F(PuzzleFieldTest, ASolvedPuzzleOpensOnItsPictureQuietly) {
    PieceStates all{};
    all.fill(PIECE_PLACED);
    puzzles.SetPieceStates(PUZZLE, all);
    field->InitPuzzle(PUZZLE);
    EXPECT_TRUE(SolutionShown());
    EXPECT_NE(solution->GetComponent<Engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(audio.CountPlaying("Effects"), 0);
    // One piece goes per frame.
    app.Step();
    const int hidden = [&] {
        int n = 0;
        for (int i = 0; i < PieceCount; ++i) n += Piece(i).GetState() == PIECE_HIDDEN;
        return n;
    }();
    // Fails if no piece has gone after one frame or if all went at once; the exact number is left
    // open.
    EXPECT_GE(hidden, 1);
    EXPECT_LT(hidden, PieceCount);
}

// Where the finger lets go decides: on the socket or a little beside it snaps, over another piece's
// socket never does, and beyond the reach of the grid's edge neither.
TEST_F(PuzzleFieldTest, ADropSnapsWhereTheFingerIsNearItsOwnSocketAndNotOverAnother) {
    struct Case {
        const char* what;
        int piece;
        Engine::Vec2 cells;  // finger offset from the piece's socket, in cells
        bool snaps;
    };
    // Piece 4 has neighbours on every side. An offset of 0.7 cells to the right leaves the finger
    // only 0.3 from socket 7, so it counts as over that one, while 0.45 is still nearest its own.
    // Pieces 0 and 1 lie in the left column, and 0 also in the top row, so beyond the edge no
    // other socket competes: 0.75 still snaps there and 0.9 is out of reach.
    const Case cases[] = {
        {"on the socket", 4, {0.0f, 0.0f}, true},
        {"near its edge", 4, {0.45f, -0.4f}, true},
        {"over the neighbour's socket", 4, {0.7f, 0.0f}, false},
        {"over the socket below", 4, {0.0f, -0.65f}, false},
        {"just outside the grid's top edge", 0, {0.0f, 0.75f}, true},
        {"just outside the grid's left edge", 1, {-0.7f, 0.1f}, true},
        {"far outside the grid", 0, {0.0f, 0.9f}, false},
    };
    for (const Case& c : cases) {
        // Each case starts afresh: a piece snapped by the case before is made loose again and the
        // board is laid out anew.
        Earn({{c.piece, PIECE_LOOSE}});
        field->InitPuzzle(PUZZLE);
        const float cell = SocketOf(3).x - SocketOf(0).x;
        DragPiece(c.piece, SocketOf(c.piece) + c.cells * cell);
        EXPECT_EQ(Piece(c.piece).Snapped(), c.snaps) << c.what;
        EXPECT_EQ(StoredState(c.piece), c.snaps ? PIECE_PLACED : PIECE_LOOSE) << c.what;
    }
}

// Random drags of random pieces to random places, with take-apart and reopening now and then, on a board
// with pieces missing and on a whole one: at the end the board, the store in memory and the key-value
// store agree, every placed piece sits on its own socket, and pieces never earned stayed hidden.
TEST_F(PuzzleFieldTest, RandomDragsSettleIntoAConsistentBoard) {
    struct Board {
        std::vector<int> earned;
        // Counts steps that end with a solved board, not separate solutions. With pieces missing
        // the board cannot be solved, so 0 is all that can be asked; the whole board must be
        // solved at least once, or the run would never cover that state.
        int solvedAtLeast;
    };
    std::vector<int> all(PieceCount);
    for (int i = 0; i < PieceCount; ++i) all[i] = i;
    const Board boards[] = {{{0, 1, 5, 6, 13, 14}, 0}, {all, 1}};
    for (const Board& board : boards) {
        SCOPED_TRACE(board.earned.size());
        Engine::Random::InitState(19);
        std::mt19937 random(19);
        // Yields 0 to n - 1, so n must be positive. The standard fixes the output of mt19937 for a
        // given seed, and the plain remainder keeps the sequence equal on every standard library,
        // which std::uniform_int_distribution does not promise.
        const auto draw = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        PieceStates start{};
        for (const int index : board.earned) start[index] = PIECE_LOOSE;
        puzzles.SetPieceStates(PUZZLE, start);
        field->InitPuzzle(PUZZLE);
        int solved = 0;
        for (int step = 0; step < 200; ++step) {
            const int index = board.earned[draw(static_cast<int>(board.earned.size()))];
            // Three draws in seven take the piece to its own socket, so the board does fill up.
            // The rest go to a random socket, to a free point, to taking apart (which does nothing
            // while the button is hidden) or to reopening. Free points run from -900 to 899 across
            // and from -500 to 499 up, so negative values also send the finger past the left or
            // lower edge.
            switch (draw(7)) {
                case 0:
                case 1:
                case 2:
                    DragPiece(index, SocketOf(index));
                    break;
                case 3:
                    DragPiece(index, SocketOf(draw(PieceCount)));
                    break;
                case 4:
                    DragPiece(index,
                              {-900.0f + static_cast<float>(draw(1800)), -500.0f + static_cast<float>(draw(1000))});
                    break;
                case 5:
                    if (takeApart->activeSelf()) takeApart->GetComponent<Engine::Button>()->Press();
                    break;
                default:
                    field->InitPuzzle(PUZZLE);
                    break;
            }
            solved += field->Solved() ? 1 : 0;
        }
        // The last step may just have solved the board, so the pieces get enough frames to vanish
        // before they are checked.
        for (int frame = 0; frame <= PieceCount; ++frame) app.Step();

        EXPECT_GE(solved, board.solvedAtLeast);
        const PieceStates& states = *puzzles.GetPieceStates(PUZZLE);
        for (int i = 0; i < PieceCount; ++i) {
            EXPECT_EQ(StoredState(i), states[i]) << i;
            const bool earned = std::ranges::find(board.earned, i) != board.earned.end();
            if (!earned) {
                EXPECT_EQ(states[i], PIECE_HIDDEN) << i;
            }
            // On a solved board the pieces are hidden behind the finished picture, so their state
            // on the board is not compared with the stored one.
            if (field->Solved()) {
                EXPECT_EQ(Piece(i).GetState(), PIECE_HIDDEN) << "a solved board shows its picture only, " << i;
                continue;
            }
            EXPECT_EQ(Piece(i).GetState(), states[i]) << i;
            if (states[i] == PIECE_PLACED) {
                EXPECT_EQ(At(Piece(i).transform()), SocketOf(i)) << i;
            }
        }
        EXPECT_EQ(SolutionShown(), field->Solved());
    }
}

namespace {

// The canvas of a 4:3, 16:9, 19.5:9 and 21:9 screen: the reference area grows along the longer side.
class PuzzleTrayOnEveryScreen : public PuzzleFieldTest, public ::testing::WithParamInterface<Engine::Vec2> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam may already be
    // used here to size the canvas.
    PuzzleTrayOnEveryScreen() : PuzzleFieldTest(Engine::Assets::DefaultRoot(), GetParam()) {}
};

// Every loose piece, tabs and shadow included, lies on the screen and above the menu footer's row, out of
// reach of its buttons.
TEST_P(PuzzleTrayOnEveryScreen, EveryTrayPieceIsInSightAndClearOfTheFooter) {
    constexpr float FOOTER_TOP = 200.0f;
    const Engine::Vec2 canvas = GetParam();
    PieceStates loose{};
    loose.fill(PIECE_LOOSE);
    puzzles.SetPieceStates(PUZZLE, loose);
    field->InitPuzzle(PUZZLE);
    app.Step();
    for (int i = 0; i < PieceCount; ++i) {
        SCOPED_TRACE(i);
        for (const char* part : {"Picture", "Shadow"}) {
            // Both parts are rectangles, so if their corners are within the limits, the whole part
            // is.
            for (const Engine::Vec3& corner : Piece(i).transform().Find(part)->GetWorldCorners()) {
                EXPECT_GE(corner.x, 0.0f) << part;
                EXPECT_LE(corner.x, canvas.x) << part;
                EXPECT_GE(corner.y, FOOTER_TOP) << part;
                EXPECT_LE(corner.y, canvas.y) << part;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleTrayOnEveryScreen,
                         ::testing::Values(Engine::Vec2{1920.0f, 1440.0f}, Engine::Vec2{1920.0f, 1080.0f},
                                           Engine::Vec2{2340.0f, 1080.0f}, Engine::Vec2{2520.0f, 1080.0f}));

class PuzzleFieldWithFewPictures : public PuzzleFieldTest {
protected:
    // The current theme stays Underwater, which is also the theme of puzzle 1 in this smaller
    // list.
    PuzzleFieldWithFewPictures() : PuzzleFieldTest(std::filesystem::path(QUILLET_TEST_FIXTURES) / "puzzle") {}
};

}

TEST_F(PuzzleFieldWithFewPictures, AreLoggedAndTheBoardStillOpens) {
    PieceStates states{};
    states.fill(PIECE_LOOSE);
    puzzles.SetPieceStates(1, states);
    field->InitPuzzle(1);
    EXPECT_TRUE(log.Contains("has 3 of its 15 piece pictures", Engine::LogLevel::Error));
    // Only three pictures exist, yet the last piece still takes its state: a picture that is
    // absent must not stop the layout.
    EXPECT_EQ(Piece(14).GetState(), PIECE_LOOSE);
    field->InitPuzzle(99);
    EXPECT_TRUE(log.Contains("puzzle 99", Engine::LogLevel::Error));
}
