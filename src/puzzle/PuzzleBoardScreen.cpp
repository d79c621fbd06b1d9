#include "puzzle/PuzzleBoardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzlePiece.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/widgets/MenuArt.h"

#include <array>

namespace Quillet::Puzzle {

namespace {

using Engine::GameObject;
using Engine::Vec2;
namespace MenuArt = UI::MenuArt;

// A cell of 170 canvas units makes a piece, with its tabs, about 270 wide: big enough to grab.
constexpr float CELL = 170.0f;
// The grid sits a little high, clear of the footer.
constexpr Vec2 GRID_CENTRE{0.0f, 30.0f};
// Two columns of tray places on each side of the grid and four rows, clear of the title and the footer. A
// piece's picture, tabs included, reaches 136 from its centre, its shadow 8 further right and 11 further
// down; the places keep both inside the smallest canvas (1920 x 1080, from a 16:9 screen; any other shape
// only adds room) and above the footer's row.
constexpr float TRAY_COLUMN_X[] = {800.0f, 590.0f};
constexpr float TRAY_ROW_Y[] = {385.0f, 195.0f, 5.0f, -185.0f};
constexpr Vec2 SHADOW_OFFSET{8.0f, -11.0f};
// Height of the menu footer along the bottom of the screen.
constexpr float FOOTER_ROW = 200.0f;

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

Engine::Button* TakeApartButton(GameObject& board) {
    // Beside the picture, where the tray was: the pieces are gone once it shows.
    UI::MenuButtonView* button = UI::MenuButtonView::Create(board, "TakeApart", GRID_CENTRE + Vec2{710.0f, 0.0f},
                                                            {400.0f, 240.0f}, UI::ButtonSizeState::Big);
    button->ViewModel()->SetButtonState(UI::ButtonState::Selected);
    button->ViewModel()->SetLabel("Noch einmal puzzeln");
    button->labels.front()->transform().SetSizeDelta({340.0f, 200.0f});
    button->labels.front()->SetFontSize(54);
    button->labels.front()->SetColor(Engine::Color::WHITE);
    return button->button();
}

}

PuzzleField* BuildPuzzleBoard(GameObject& parent) {
    GameObject* board = MenuArt::Stretched("PuzzleField", &parent);
    auto* field = board->AddComponent<PuzzleField>();
    if (!field) return nullptr;

    GameObject* frame = MenuArt::Place("Frame", *board, GRID_CENTRE, {CELL * 5 + 70.0f, CELL * 3 + 70.0f});
    MenuArt::Art(*frame, "Textures/UI/Panel", MenuArt::CREAM)->SetRaycastTarget(false);

    // The picture shows through faintly, so the child sees where a piece belongs.
    GameObject* guide = MenuArt::Place("Guide", *board, GRID_CENTRE, {CELL * 5, CELL * 3});
    auto* faint = guide->AddComponent<Engine::Image>();
    faint->SetColor(Engine::Color::WHITE.WithAlpha(0.3f));
    faint->SetRaycastTarget(false);
    GameObject* socket = MenuArt::Place("SocketTemplate", *board, GRID_CENTRE, {CELL, CELL});
    socket->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(0xD9, 0xCF, 0xEA).WithAlpha(0.45f));

    GameObject* solution = MenuArt::Place("Solution", *board, GRID_CENTRE, {CELL * 5, CELL * 3});
    auto* picture = solution->AddComponent<Engine::Image>();
    picture->SetRaycastTarget(false);

    PuzzleField::Parts parts;
    parts.socketTemplate = &socket->transform();
    parts.solution = picture;
    parts.guide = faint;
    parts.title = UI::Title(*board, "", {0.0f, 445.0f}, {900.0f, 140.0f});
    parts.title->SetFontSize(60);
    parts.shuffleButton = TakeApartButton(*board);

    // Everything but the footer's row, which is drawn over the screens and takes its own touches.
    GameObject* playArea = MenuArt::Stretched("PlayArea", board);
    playArea->transform().SetOffsetMin({0.0f, FOOTER_ROW});
    parts.playArea = &playArea->transform();
    GameObject* tray = MenuArt::Stretched("Pieces", board);
    GameObject* held = MenuArt::Stretched("HeldPiece", board);
    const std::array<Vec2, PieceCount> places = TrayPlaces();
    for (int i = 0; i < PieceCount; ++i) {
        GameObject* object = MenuArt::Place("Piece", *tray, places[i], {CELL, CELL});
        GameObject* shadowObject = MenuArt::Stretched("Shadow", object);
        shadowObject->transform().SetAnchoredPosition(SHADOW_OFFSET);
        auto* shadow = shadowObject->AddComponent<Engine::Image>();
        shadow->SetColor(Engine::Color::BLACK.WithAlpha(0.55f));
        shadow->SetRaycastTarget(false);
        // The picture takes the touches; the piece above it answers them.
        auto* image = MenuArt::Stretched("Picture", object)->AddComponent<Engine::Image>();
        auto* piece = object->AddComponent<PuzzlePiece>();
        piece->Setup(i, held->transform(), *image, shadow);
        parts.pieces[i] = piece;
    }
    field->Setup(parts);
    return field;
}

}
