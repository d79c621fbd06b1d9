#include "puzzle/PuzzleBoardScreen.h"

#include "core/AppInfoService.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/PuzzleWidgets.h"

namespace Quillet::Puzzle {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// A cell of 170 canvas units makes a placed piece, with its tabs, about 270 wide: big enough to grab.
constexpr float CELL = 170.0f;
constexpr float TRAY_COLUMN_X[] = {820.0f, 590.0f};
constexpr float TRAY_ROW_Y[] = {330.0f, 110.0f, -110.0f, -330.0f};

// Places left and right of the grid, alternating sides so a half-earned puzzle spreads over both.
std::array<Vec2, PieceCount> TrayPlaces() {
    std::array<Vec2, PieceCount> places{};
    int n = 0;
    for (const float y : TRAY_ROW_Y)
        for (const float x : TRAY_COLUMN_X)
            for (const float side : {-1.0f, 1.0f})
                if (n < PieceCount) places[n++] = {side * x, y};
    return places;
}

GameObject& Centred(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    return *object;
}

}

PuzzleField* BuildPuzzleBoard(GameObject& parent) {
    GameObject& board = Centred("PuzzleField", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    board.transform().SetAnchorMin({0.0f, 0.0f});
    board.transform().SetAnchorMax({1.0f, 1.0f});
    auto* field = board.AddComponent<PuzzleField>();
    if (!field) return nullptr;

    GameObject& frame = Centred("Frame", board, {0.0f, 0.0f}, {CELL * 5 + 60.0f, CELL * 3 + 60.0f});
    auto* plate = frame.AddComponent<Engine::Image>();
    plate->SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Panel"));
    plate->SetType(Engine::Image::Type::Sliced);
    plate->SetRaycastTarget(false);

    GameObject& socket = Centred("SocketTemplate", board, {0.0f, 0.0f}, {CELL, CELL});
    auto* cell = socket.AddComponent<Engine::Image>();
    cell->SetColor(Engine::Color::FromBytes(0xE9, 0xE2, 0xF2).WithAlpha(0.55f));

    GameObject& solution = Centred("Solution", board, {0.0f, 0.0f}, {CELL * 5, CELL * 3});
    auto* picture = solution.AddComponent<Engine::Image>();
    picture->SetRaycastTarget(false);

    GameObject& tray = Centred("Pieces", board, {0.0f, 0.0f}, {0.0f, 0.0f});
    tray.transform().SetAnchorMin({0.0f, 0.0f});
    tray.transform().SetAnchorMax({1.0f, 1.0f});
    GameObject& upper = Centred("HeldPiece", board, {0.0f, 0.0f}, {0.0f, 0.0f});
    upper.transform().SetAnchorMin({0.0f, 0.0f});
    upper.transform().SetAnchorMax({1.0f, 1.0f});

    PuzzleField::Parts parts;
    parts.socketTemplate = &socket.transform();
    parts.solution = picture;
    const std::array<Vec2, PieceCount> places = TrayPlaces();
    for (int i = 0; i < PieceCount; ++i) {
        GameObject& object = Centred("Piece", tray, places[i], {CELL, CELL});
        auto* image = object.AddComponent<Engine::Image>();
        auto* piece = object.AddComponent<PuzzlePiece>();
        piece->Setup(i, upper.transform(), *image);
        parts.pieces[i] = piece;
    }

    parts.shuffleButton = LabelButton(board, "TakeApart", "Noch einmal puzzeln", {0.0f, -430.0f});
    parts.title = Label(board, "Title", "", {0.0f, 420.0f}, {1100.0f, 120.0f}, 72);
    field->Setup(parts);
    return field;
}

}
