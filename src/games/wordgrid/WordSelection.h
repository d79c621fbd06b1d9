#pragma once

#include "engine/core/Vec2.h"
#include "games/wordgrid/Location.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillet::Games::WordGrid {

// The drag selection of the grid: a straight line, a diagonal, or a line with one bend, from the first
// unlocked cell the drag touched towards the cell under the pointer. Locked cells can neither start a
// selection nor be crossed. The direction (diagonal or horizontal-or-vertical) is chosen by the angle of the
// drag when it first leaves the first cell and kept until it comes back there. The angle is measured from
// where the finger pressed (or first came onto the grid), not from the cell's centre: a finger that lands
// off-centre and moves straight sideways means sideways.
class WordSelection {
public:
    enum class Mode { None, HorizontalOrVertical, Diagonal };
    using LockedQuery = std::function<bool(Location)>;

    static constexpr float PI_HALF = 1.5707964f;
    static constexpr float PI_QUARTER = 0.7853982f;
    static constexpr float PI_8 = 0.3926991f;
    static constexpr float BORDER_DIAGONAL_MIN = PI_QUARTER - PI_8;
    static constexpr float BORDER_DIAGONAL_MAX = PI_QUARTER + PI_8;

    explicit WordSelection(LockedQuery isLocked) : _isLocked(std::move(isLocked)) {}

    bool selectDiagonalAllowed = true;
    bool selectAroundCornersAllowed = true;

    // The pointer went down this frame at `pointer` (grid coordinates) over `current` (or over no cell).
    void Press(std::optional<Location> current, Engine::Vec2 pointer);
    // The pointer is held over `current` at `pointer` (grid coordinates).
    void Drag(std::optional<Location> current, Engine::Vec2 pointer);
    // The pointer went up: the selection so far, in selection order; the selection is then empty.
    std::vector<Location> Release();

    const std::vector<Location>& Cells() const { return _cells; }
    Mode mode() const { return _mode; }

    // The angle between the drag and the horizontal, folded into 0 ... pi/2, decides the mode; only angles
    // strictly between the two borders are diagonal.
    static Mode ModeForAngle(float angle, bool diagonalAllowed);
    static float FoldedAngle(Engine::Vec2 delta);

    static std::vector<Location> RunHorizontalFirst(Location first, Location target, bool aroundCorners,
                                                    const LockedQuery& isLocked);
    static std::vector<Location> RunVerticalFirst(Location first, Location target, bool aroundCorners,
                                                  const LockedQuery& isLocked);
    static std::vector<Location> RunDiagonal(Location first, Location target, const LockedQuery& isLocked);

private:
    void CheckForFirstCell(std::optional<Location> current, Engine::Vec2 pointer);
    void Reset();

    LockedQuery _isLocked;
    std::optional<Location> _first;
    std::optional<Location> _second;
    // Where the finger was when the first cell was taken; the drag's angle is measured from here.
    Engine::Vec2 _pressGridPos{};
    Mode _mode = Mode::None;
    std::vector<Location> _cells;
};

}
