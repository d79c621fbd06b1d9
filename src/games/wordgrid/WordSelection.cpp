/*
 * Turns a drag across the grid into a list of cells. Press, or the first Drag over an unlocked
 * cell, fixes the start; later Drags rebuild the list from that start to the current cell, and
 * Release hands it over and resets the state for the next drag. Besides the start, a second cell
 * is remembered, which settles whether a bent line runs horizontally or vertically first. The
 * static Run functions use no member state, so they also work with another lock query.
 */
#include "games/wordgrid/WordSelection.h"

#include <cmath>
#include <cstdlib>

namespace Quillet::Games::WordGrid {

namespace {

// Equal values give -1, so it is called only while the coordinates still differ.
int StepTowards(int from, int to) { return to > from ? 1 : -1; }

// Steps one coordinate from `cell` towards `target` along `axis`, adding cells until the target or a locked
// cell (not added). True when the target was reached.
bool Walk(Location& cell, int target, int Location::*axis, const WordSelection::LockedQuery& isLocked,
          std::vector<Location>& cells) {
    while (cell.*axis != target) {
        Location next = cell;
        next.*axis += StepTowards(cell.*axis, target);
        if (isLocked(next)) return false;
        cell = next;
        cells.push_back(cell);
    }
    return true;
}

std::vector<Location> RunAlong(Location first, Location target, bool aroundCorners,
                               const WordSelection::LockedQuery& isLocked, int Location::*leg, int Location::*bend) {
    std::vector<Location> cells{first};
    Location cell = first;
    // The bend needs a completed first leg: a locked cell on that leg ends the line there instead
    // of turning it early.
    if (Walk(cell, target.*leg, leg, isLocked, cells) && aroundCorners) Walk(cell, target.*bend, bend, isLocked, cells);
    return cells;
}

}

void WordSelection::Press(std::optional<Location> current, Engine::Vec2 pointer) {
    CheckForFirstCell(current, pointer);
}

void WordSelection::Drag(std::optional<Location> current, Engine::Vec2 pointer) {
    if (!current) return;
    CheckForFirstCell(current, pointer);
    if (!_first) return;
    const Location cell = *current;
    const Engine::Vec2 delta = pointer - _pressGridPos;
    if (cell == *_first) {
        _mode = Mode::None;
        _cells = {*_first};
    } else if (_mode == Mode::None) {
        _mode = ModeForAngle(FoldedAngle(delta), selectDiagonalAllowed);
    }
    // The second cell has to fit the mode: on the first cell's row or column for a straight line,
    // off both for a diagonal. Until one fits, the selection stays as it was.
    if (!_second && cell != *_first) {
        const bool sharesLine = cell.x == _first->x || cell.y == _first->y;
        const bool offBoth = cell.x != _first->x && cell.y != _first->y;
        if ((_mode == Mode::HorizontalOrVertical && sharesLine) || (_mode == Mode::Diagonal && offBoth)) _second = cell;
    }
    if (!_second) return;
    if (cell == *_first) {
        // Forgetting the second cell here lets the next move away choose the leg order afresh.
        _second.reset();
    } else if (_mode == Mode::HorizontalOrVertical) {
        // With corners allowed, first (1,1), second (2,1) and the pointer on (3,3) give (1,1),
        // (2,1), (3,1), (3,2), (3,3).
        _cells = _second->y == _first->y ? RunHorizontalFirst(*_first, cell, selectAroundCornersAllowed, _isLocked)
                                         : RunVerticalFirst(*_first, cell, selectAroundCornersAllowed, _isLocked);
    } else {
        _cells = RunDiagonal(*_first, cell, _isLocked);
    }
}

std::vector<Location> WordSelection::Release() {
    std::vector<Location> cells = std::move(_cells);
    Reset();
    return cells;
}

void WordSelection::Reset() {
    _first.reset();
    _second.reset();
    _mode = Mode::None;
    _cells.clear();
}

void WordSelection::CheckForFirstCell(std::optional<Location> current, Engine::Vec2 pointer) {
    // Does nothing once a start exists, so Drag can call it each time; a drag that begins on a
    // locked cell starts at the first free one it reaches.
    if (_first || !current || _isLocked(*current)) return;
    _pressGridPos = pointer;
    _first = current;
    _second.reset();
    _cells = {*current};
}

float WordSelection::FoldedAngle(Engine::Vec2 delta) {
    // With x as the first argument the angle is measured from the vertical axis. Folding then
    // gives 0 for sideways and pi/2 for straight up or down; a delta of (1,1) gives |pi/4 - pi/2|
    // = pi/4, the middle of the diagonal range.
    const float a = std::atan2(delta.x, delta.y);
    return std::fabs(std::fabs(a) - PI_HALF);
}

WordSelection::Mode WordSelection::ModeForAngle(float angle, bool diagonalAllowed) {
    return diagonalAllowed && angle > BORDER_DIAGONAL_MIN && angle < BORDER_DIAGONAL_MAX ? Mode::Diagonal
                                                                                         : Mode::HorizontalOrVertical;
}

std::vector<Location> WordSelection::RunHorizontalFirst(Location first, Location target, bool aroundCorners,
                                                        const LockedQuery& isLocked) {
    return RunAlong(first, target, aroundCorners, isLocked, &Location::x, &Location::y);
}

std::vector<Location> WordSelection::RunVerticalFirst(Location first, Location target, bool aroundCorners,
                                                      const LockedQuery& isLocked) {
    return RunAlong(first, target, aroundCorners, isLocked, &Location::y, &Location::x);
}

std::vector<Location> WordSelection::RunDiagonal(Location first, Location target, const LockedQuery& isLocked) {
    const int dx = std::abs(first.x - target.x);
    const int dy = std::abs(first.y - target.y);
    Location end = target;
    // The longer distance is cut to the shorter, so both axes finish together and testing x alone
    // ends the loop: from (0,0) towards (3,1) the end becomes (1,1).
    if (dy < dx) end.x = first.x + StepTowards(first.x, target.x) * dy;
    if (dx < dy) end.y = first.y + StepTowards(first.y, target.y) * dx;
    std::vector<Location> cells{first};
    Location cell = first;
    while (cell.x != end.x) {
        const Location next{cell.x + StepTowards(cell.x, end.x), cell.y + StepTowards(cell.y, end.y)};
        if (isLocked(next)) break;
        cell = next;
        cells.push_back(cell);
    }
    return cells;
}

}
