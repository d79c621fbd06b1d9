#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class GameObject;
class Prefab;
}

namespace Quillet::Games::WordGrid {

// Lays out named cell holders ("Cell {x}x{y}") in columns and rows, centred on the board's origin; column
// 0 is at the left, row 0 at the top.
class Board : public Engine::Component {
public:
    static constexpr float TEMPLATE_SIZE = 90.0f;

    int Cols() const { return _cols; }
    int Rows() const { return _rows; }
    // Take effect only while both dimensions stay above 0; then the holders are rebuilt.
    void SetCols(int cols);
    void SetRows(int rows);
    float ColWidth() const { return _colWidth; }
    void SetColWidth(float width) { _colWidth = width; }
    float RowHeight() const { return _rowHeight; }
    void SetRowHeight(float height) { _rowHeight = height; }

    // cols x rows, or 0 (and nothing changes) when either is 0 or less.
    int SetDimensions(int cols, int rows);
    // Destroys every child at once, last child first.
    void Clear();
    void UpdateBoard();

    static std::string HolderName(int x, int y);
    Engine::RectTransform* Holder(int x, int y) const;
    // The holder's first child, or nullptr.
    Engine::GameObject* Cell(int x, int y) const;
    // A copy of the template in the holder at its centre, sized 90 x 90 unless keepTemplateSize; nullptr
    // when there is no such holder.
    Engine::GameObject* Cell(int x, int y, const Engine::Prefab& cellTemplate, bool keepTemplateSize);

private:
    int _cols = 5;
    int _rows = 5;
    float _colWidth = 50.0f;
    float _rowHeight = 50.0f;
};

}
