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

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace Quillet;
using namespace Quillet::Puzzle;

namespace {

constexpr std::int32_t PUZZLE = 101;

Engine::Vec2 At(const Engine::RectTransform& transform) {
    const Engine::Vec3 p = transform.position();
    return {p.x, p.y};
}

class PuzzleFieldTest : public ::testing::Test {
protected:
    explicit PuzzleFieldTest(std::filesystem::path assetsRoot = Engine::Assets::DefaultRoot())
        : assets(std::move(assetsRoot)), appInfo(store, assets), puzzles(store, assets) {
        audio.LoadItems((Engine::Assets::DefaultRoot() / "Audio" / "AudioItems.json").string(),
                        Engine::Assets::DefaultRoot().string());
        audio.AttachTo(app);
        audio.MakeMain();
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

    void Earn(std::initializer_list<std::pair<int, std::int32_t>> pieces) {
        PieceStates states{};
        for (const auto& [index, state] : pieces) states[index] = state;
        puzzles.SetPieceStates(PUZZLE, states);
    }
    PuzzlePiece& Piece(int index) { return *field->Piece(index); }
    static Engine::Vec2 SocketOf(int index) {
        const std::string name = std::to_string(index / 3) + std::to_string(index % 3) + "_Socket";
        return At(Engine::GameObject::Find(name)->transform());
    }
    void DragPiece(int index, Engine::Vec2 to) { finger.Drag(app, At(Piece(index).transform()), to, 6); }
    int StoredState(int index) { return store.GetInt(PuzzleDataManager::PieceStateKey(PUZZLE, index), -1); }
    bool SolutionShown() { return solution->activeSelf(); }

    Engine::LogCapture log;
    Engine::Application app{Engine::ApplicationOptions::Headless()};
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

    // A drop a little off the socket still counts: fingers are not exact.
    DragPiece(4, SocketOf(4) + Engine::Vec2{60.0f, -50.0f});
    EXPECT_TRUE(Piece(4).Snapped());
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
    EXPECT_GE(hidden, 1);
    EXPECT_LT(hidden, PieceCount);
}

// Random drags of random pieces to random places, with take-apart now and then: at the end the board, the
// store in memory and the key-value store agree, and every placed piece sits on its own socket.
TEST_F(PuzzleFieldTest, RandomDragsSettleIntoAConsistentBoard) {
    Engine::Random::InitState(19);
    Earn(
        {{0, PIECE_LOOSE}, {1, PIECE_LOOSE}, {5, PIECE_LOOSE}, {6, PIECE_LOOSE}, {13, PIECE_LOOSE}, {14, PIECE_LOOSE}});
    field->InitPuzzle(PUZZLE);
    std::srand(19);
    const int earned[] = {0, 1, 5, 6, 13, 14};
    for (int step = 0; step < 40; ++step) {
        const int index = earned[std::rand() % 6];
        const int choice = std::rand() % 4;
        if (choice == 0) {
            DragPiece(index, SocketOf(index));
            EXPECT_TRUE(Piece(index).Snapped()) << "step " << step;
        } else if (choice == 1) {
            DragPiece(index, SocketOf(std::rand() % PieceCount));
        } else if (choice == 2) {
            DragPiece(index, {-900.0f + std::rand() % 1800, -500.0f + std::rand() % 1000});
        } else {
            field->ResetPuzzle();
        }
    }
    const PieceStates& states = *puzzles.GetPieceStates(PUZZLE);
    for (int i = 0; i < PieceCount; ++i) {
        EXPECT_EQ(states[i], Piece(i).GetState()) << i;
        EXPECT_EQ(StoredState(i), states[i]) << i;
        if (states[i] == PIECE_PLACED) {
            EXPECT_EQ(At(Piece(i).transform()), SocketOf(i)) << i;
        }
    }
}

namespace {

class PuzzleFieldWithFewPictures : public PuzzleFieldTest {
protected:
    PuzzleFieldWithFewPictures() : PuzzleFieldTest(std::filesystem::path(QUILLET_TEST_FIXTURES) / "puzzle") {}
};

}

TEST_F(PuzzleFieldWithFewPictures, AreLoggedAndTheBoardStillOpens) {
    PieceStates states{};
    states.fill(PIECE_LOOSE);
    puzzles.SetPieceStates(1, states);
    field->InitPuzzle(1);
    EXPECT_TRUE(log.Contains("has 3 of its 15 piece pictures", Engine::LogLevel::Error));
    EXPECT_EQ(Piece(14).GetState(), PIECE_LOOSE);
    field->InitPuzzle(99);
    EXPECT_TRUE(log.Contains("puzzle 99", Engine::LogLevel::Error));
}
