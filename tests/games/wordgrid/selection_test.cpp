/*
 * Checks how a finger's drag over the letter grid becomes a list of selected cells. One helper
 * replays a scripted list of cells, each reported at its centre; the other moves a finger in small
 * steps along a straight line and works out the cell under it. Both go through Press, then Drag
 * for each move, then Release, which returns the selection. The last test checks the angle
 * functions that tell straight from diagonal.
 */
#include "games/wordgrid/WordSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

// Cells 100 units apart, row 0 on top (y up in grid coordinates).
Engine::Vec2 Centre(Location l) { return {100.0f * l.x, -100.0f * l.y}; }

// One scripted drag. An empty `press` means the finger went down outside the grid, `path` lists
// the cells it then enters in order, and `locked` holds the cells that may not be selected. The
// two flags stand last and default to true, so a case mentions them only to switch one off.
struct DragCase {
    std::string name;
    std::optional<Location> press;
    std::vector<Location> path;
    std::vector<Location> locked;
    std::vector<Location> expected;
    bool diagonal = true;
    bool corners = true;
};

// Every case gets a new WordSelection, so no direction or start cell carries over from the case
// before.
std::vector<Location> Drag(const DragCase& c) {
    std::vector<Location> locked = c.locked;
    WordSelection selection(
        [locked](Location l) { return std::find(locked.begin(), locked.end(), l) != locked.end(); });
    selection.selectDiagonalAllowed = c.diagonal;
    selection.selectAroundCornersAllowed = c.corners;
    selection.Press(c.press, c.press ? Centre(*c.press) : Engine::Vec2{});
    for (Location l : c.path) selection.Drag(l, Centre(l));
    return selection.Release();
}

// A finger on a 5 x 5 grid: pressed at `offset` (in cells) from the centre of `first`, moved in a straight
// line to the same spot of `last`, seen every few units as the frames would see it.
std::vector<Location> FingerDrag(Location first, Location last, Engine::Vec2 offset) {
    WordSelection selection([](Location) { return false; });
    // Reverses Centre: x = 145 gives floor(1.95) = column 1, and x = -60 gives floor(-0.1) = -1,
    // which is outside. A plain cast would cut -0.1 to 0 and count that point as column 0. y is
    // negated because rows grow downwards while y grows upwards.
    const auto cellUnder = [](Engine::Vec2 p) -> std::optional<Location> {
        const Location l{static_cast<int>(std::floor((p.x + 50.0f) / 100.0f)),
                         static_cast<int>(std::floor((-p.y + 50.0f) / 100.0f))};
        if (l.x < 0 || l.y < 0 || l.x > 4 || l.y > 4) return std::nullopt;
        return l;
    };
    // The offset counts in cells with y downwards like the rows, so (0, -0.45) shifts the finger
    // 45 units up, towards the row above.
    const Engine::Vec2 shift{100.0f * offset.x, -100.0f * offset.y};
    const Engine::Vec2 from = Centre(first) + shift;
    const Engine::Vec2 to = Centre(last) + shift;
    selection.Press(cellUnder(from), from);
    // A move of two cells is 200 units on an axis, so each step is 5 units there. The last step,
    // 40/40, lands exactly on `to`.
    constexpr int STEPS = 40;
    for (int i = 1; i <= STEPS; ++i) {
        const Engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / STEPS);
        selection.Drag(cellUnder(at), at);
    }
    return selection.Release();
}

TEST(WordSelection, DragsSelectTheCellsTheRulesAllow) {
    // The first move off the start cell sets the direction. Entering (1,0) first makes a later
    // (2,2) a bend along the row and then the column, while entering (1,1) first makes it a
    // diagonal. Returning to the start cell frees the choice again. For a diagonal whose target is
    // (3,1) the spans are 3 and 1, so the shorter one counts and the run ends at (1,1).
    const std::vector<DragCase> cases = {
        {"straight to the right", Location{0, 0}, {{1, 0}, {2, 0}, {3, 0}}, {}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"backwards to the left", Location{3, 2}, {{2, 2}, {1, 2}}, {}, {{3, 2}, {2, 2}, {1, 2}}},
        {"straight down", Location{1, 0}, {{1, 1}, {1, 2}}, {}, {{1, 0}, {1, 1}, {1, 2}}},
        {"diagonal", Location{0, 0}, {{1, 1}, {2, 2}}, {}, {{0, 0}, {1, 1}, {2, 2}}},
        {"around the corner, row first",
         Location{0, 0},
         {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
         {},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"around the corner, column first",
         Location{0, 0},
         {{0, 1}, {0, 2}, {1, 2}},
         {},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
        {"corners off ends at the target column",
         Location{0, 0},
         {{1, 0}, {2, 0}, {2, 1}},
         {},
         {{0, 0}, {1, 0}, {2, 0}},
         true,
         false},
        {"corners off ends at the target row", Location{0, 0}, {{0, 1}, {1, 1}}, {}, {{0, 0}, {0, 1}}, true, false},
        {"diagonals off: a diagonal drag finds no second cell", Location{0, 0}, {{1, 1}, {2, 2}}, {}, {{0, 0}}, false},
        {"a locked cell ends the run before it", Location{0, 0}, {{1, 0}, {2, 0}, {3, 0}}, {{2, 0}}, {{0, 0}, {1, 0}}},
        {"no bend when the first leg met a locked cell",
         Location{0, 0},
         {{1, 0}, {2, 0}, {3, 0}, {3, 1}},
         {{2, 0}},
         {{0, 0}, {1, 0}}},
        {"the bend stops at a locked cell",
         Location{0, 0},
         {{1, 0}, {1, 1}, {1, 2}},
         {{1, 2}},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"a locked diagonal cell ends the diagonal", Location{0, 0}, {{1, 1}, {2, 2}}, {{2, 2}}, {{0, 0}, {1, 1}}},
        {"pressing a locked cell starts at the first free cell entered",
         Location{0, 0},
         {{1, 0}, {2, 0}},
         {{0, 0}},
         {{1, 0}, {2, 0}}},
        {"a drag from outside starts at the first cell entered", std::nullopt, {{1, 1}, {2, 1}}, {}, {{1, 1}, {2, 1}}},
        {"an off-diagonal target is cut to the shorter span",
         Location{0, 0},
         {{1, 1}, {2, 1}, {3, 1}},
         {},
         {{0, 0}, {1, 1}}},
        {"back on the first cell a new direction can be chosen",
         Location{0, 0},
         {{1, 0}, {0, 0}, {1, 1}, {2, 2}},
         {},
         {{0, 0}, {1, 1}, {2, 2}}},
        {"back on the first cell only it is left", Location{2, 2}, {{3, 2}, {2, 2}}, {}, {{2, 2}}},
    };
    for (const DragCase& c : cases) EXPECT_EQ(Drag(c), c.expected) << c.name;
}

// A child's finger seldom lands on a cell's centre. Pressed anywhere within 0.45 cell of it and moved
// straight, the drag selects the line it was moved along: the angle counts from where the finger pressed.
TEST(WordSelection, OffCentrePressesSelectTheLineTheFingerMoves) {
    // Offsets stay below half a cell, so the finger still presses the intended first cell.
    const Engine::Vec2 offsets[] = {{0.0f, 0.0f},   {0.0f, -0.45f}, {0.0f, 0.45f}, {0.45f, 0.0f},
                                    {-0.45f, 0.0f}, {0.4f, 0.4f},   {-0.4f, 0.3f}, {0.3f, -0.45f}};
    // From the middle of the 5 x 5 grid two steps in any direction reach the edge but do not leave
    // it; even 4.45 still belongs to column 4.
    const Location first{2, 2};
    const Location moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (Engine::Vec2 offset : offsets) {
        for (Location step : moves) {
            const std::vector<Location> line = {
                first, {first.x + step.x, first.y + step.y}, {first.x + 2 * step.x, first.y + 2 * step.y}};
            // The hard cases are diagonals pressed near a corner. With offset (0.4, 0.4) and step
            // (1, -1) the finger enters column 3 after 0.1 cell but leaves row 2 only after 0.9
            // cell. In between it is over the horizontal neighbour (3,2), and just the 45 degrees
            // measured from the press point show that a diagonal is meant.
            EXPECT_EQ(FingerDrag(first, line.back(), offset), line)
                << "pressed " << offset.x << "," << offset.y << " off the centre, moved " << step.x << "," << step.y;
        }
    }
}

TEST(WordSelection, OnlyAnglesStrictlyBetweenTheBordersAreDiagonal) {
    using Mode = WordSelection::Mode;
    // The borders themselves count as straight. The step of 1e-4 used below is far larger than the
    // spacing of floats in this range, so it really moves the angle inside.
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MIN, true), Mode::HorizontalOrVertical);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MAX, true), Mode::HorizontalOrVertical);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MIN + 1e-4f, true), Mode::Diagonal);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MAX - 1e-4f, true), Mode::Diagonal);
    // 45 degrees is as diagonal as an angle can be, yet it stays straight when diagonals are not
    // allowed.
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::PI_QUARTER, false), Mode::HorizontalOrVertical);

    // Folding drops the signs of both components, so opposite directions give the same angle. (-1,
    // 1) points at 135 degrees and folds to 45.
    EXPECT_NEAR(WordSelection::FoldedAngle({1.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({-1.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({0.0f, -1.0f}), WordSelection::PI_HALF, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({-1.0f, 1.0f}), WordSelection::PI_QUARTER, 1e-6f);
}

}
}
