/*
 * Maintains a centred grid of holder objects, each named after its column and row, and finds them
 * again by that name. Cells are children of their holders, so every accepted size change destroys
 * them along with the old grid, and callers have to fill the board afresh.
 */
#include "games/wordgrid/Board.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quillet::Games::WordGrid {

// Has no effect while the row count is not positive, so a board without a size needs
// SetDimensions.
void Board::SetCols(int cols) {
    if (cols <= 0 || _rows <= 0) return;
    _cols = cols;
    UpdateBoard();
}

void Board::SetRows(int rows) {
    if (rows <= 0 || _cols <= 0) return;
    _rows = rows;
    UpdateBoard();
}

// Returns the number of holders, or 0 when the size is refused and the old board stays.
int Board::SetDimensions(int cols, int rows) {
    if (cols <= 0 || rows <= 0) return 0;
    _cols = cols;
    _rows = rows;
    UpdateBoard();
    return cols * rows;
}

void Board::Clear() {
    // Runs backwards because each child disappears immediately; counting up would skip every other
    // one.
    for (int i = transform().childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(&transform().GetChild(i).gameObject());
}

void Board::UpdateBoard() {
    Clear();
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cols; ++c) {
            Engine::GameObject* holder = Engine::GameObject::Create(HolderName(c, r), transform());
            Engine::RectTransform& t = holder->transform();
            // Centres the grid on the board, row 0 on top: four columns 100 wide sit at -150, -50,
            // 50 and 150.
            t.SetLocalPosition({_colWidth * c + (_colWidth - _colWidth * _cols) * 0.5f,
                                (_rowHeight * _rows - _rowHeight) * 0.5f - _rowHeight * r, 0.0f});
            t.SetLocalScale({1.0f, 1.0f, 1.0f});
            t.SetSizeDelta({_colWidth, _rowHeight});
        }
    }
}

std::string Board::HolderName(int x, int y) { return "Cell " + std::to_string(x) + "x" + std::to_string(y); }

Engine::RectTransform* Board::Holder(int x, int y) const { return transform().Find(HolderName(x, y)); }

// Null means either a position off the board or a holder that is still empty.
Engine::GameObject* Board::Cell(int x, int y) const {
    Engine::RectTransform* holder = Holder(x, y);
    if (!holder || holder->childCount() == 0) return nullptr;
    return &holder->GetChild(0).gameObject();
}

Engine::GameObject* Board::Cell(int x, int y, const Engine::Prefab& cellTemplate, bool keepTemplateSize) {
    Engine::RectTransform* holder = Holder(x, y);
    if (!holder) return nullptr;
    Engine::GameObject* cell = cellTemplate.Instantiate(&holder->gameObject());
    if (!cell) return nullptr;
    cell->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    cell->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Otherwise the cell becomes a square of fixed size, whatever the column width and row height
    // are.
    if (!keepTemplateSize) cell->transform().SetSizeDelta({TEMPLATE_SIZE, TEMPLATE_SIZE});
    return cell;
}

}
