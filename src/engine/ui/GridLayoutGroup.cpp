/*
 * Works out how much room a grid of equal cells asks for, then puts each child into its cell. The
 * input methods turn the child count and the constraint into columns and rows and report the
 * resulting sizes. SetCellsAlongAxis derives the grid again from the rect and writes one axis per
 * call, so both layout calls are needed to place a child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>


namespace Engine {
namespace {

// Rounds up so that a partly filled line counts: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = int(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        // Without a constraint the preferred shape is nearly square: 10 children give ceil(3.16) =
        // 4 columns, while the minimum stays at one.
        preferredColumns = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    }
    auto width = [&](int columns) {
        return padding().horizontal() + (_cellSize.x + _spacing.x) * float(columns) - _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(rectChildren().size());
    int rows;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        // Reads the current width, so the horizontal layout must already have set it.
        rows = CeilDiv(n, FittingCells(0));
    }
    float height = padding().vertical() + (_cellSize.y + _spacing.y) * float(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

int GridLayoutGroup::FittingCells(int axis) const {
    Rect own = transform().rect();
    float available = axis == 0 ? own.width - padding().horizontal() : own.height - padding().vertical();
    float step = axis == 0 ? _cellSize.x + _spacing.x : _cellSize.y + _spacing.y;
    float spacing = axis == 0 ? _spacing.x : _spacing.y;
    // Guards the division below; the huge count puts the children on one line.
    if (step <= 0.0f) return 1 << 20;
    // One spacing is added because the last cell needs no gap after it: 320 available, cells of
    // 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding from dropping a cell
    // that fits exactly.
    return std::max(1, int(std::floor((available + spacing + 0.001f) / step)));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int n = int(children.size());
    if (n == 0) return;
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(n, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(n, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    int perMainAxis;
    int actualColumns;
    int actualRows;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // Alignment and mirroring use the occupied block, not the whole capacity: 3 children with
        // room for 5 columns count as 3 columns.
        actualColumns = std::clamp(columns, 1, n);
        actualRows = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, n);
        actualColumns = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    }
    Vec2 required{float(actualColumns) * _cellSize.x + float(actualColumns - 1) * _spacing.x,
                  float(actualRows) * _cellSize.y + float(actualRows - 1) * _spacing.y};
    float start = StartOffset(axis, axis == 0 ? required.x : required.y);
    // The corner's value holds the right side in its lowest bit and the bottom in the next:
    // LowerLeft = 2 mirrors rows but not columns.
    bool flipX = int(_startCorner) % 2 == 1;
    bool flipY = int(_startCorner) / 2 == 1;
    for (int i = 0; i < n; ++i) {
        int column = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (flipX) column = actualColumns - 1 - column;
        if (flipY) row = actualRows - 1 - row;
        if (axis == 0) {
            SetChildAlongAxis(*children[size_t(i)], 0, start + (_cellSize.x + _spacing.x) * float(column), _cellSize.x);
        } else {
            SetChildAlongAxis(*children[size_t(i)], 1, start + (_cellSize.y + _spacing.y) * float(row), _cellSize.y);
        }
    }
}

}  // namespace Engine
