#include "games/wordgrid/WordSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {
namespace {

// Cells 100 units apart, row 0 on top (y up in grid coordinates).
Engine::Vec2 Centre(Location l)
{
    return {100.0f * l.x, -100.0f * l.y};
}

std::optional<CellHit> Hit(Location l)
{
    return CellHit{l, Centre(l)};
}

struct DragCase {
    std::string name;
    std::optional<Location> press;
    std::vector<Location> path;
    std::vector<Location> locked;
    std::vector<Location> expected;
    bool diagonal = true;
    bool corners = true;
};

std::vector<Location> Drag(const DragCase& c)
{
    std::vector<Location> locked = c.locked;
    WordSelection selection([locked](Location l) { return std::find(locked.begin(), locked.end(), l) != locked.end(); });
    selection.selectDiagonalAllowed = c.diagonal;
    selection.selectAroundCornersAllowed = c.corners;
    if (c.press) selection.Press(Hit(*c.press));
    else selection.Press(std::nullopt);
    for (Location l : c.path) selection.Drag(Hit(l), Centre(l));
    return selection.Release();
}

TEST(WordSelection, DragsSelectTheCellsTheRulesAllow)
{
    const std::vector<DragCase> cases = {
        {"straight to the right", Location{0, 0}, {{1, 0}, {2, 0}, {3, 0}}, {}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"backwards to the left", Location{3, 2}, {{2, 2}, {1, 2}}, {}, {{3, 2}, {2, 2}, {1, 2}}},
        {"straight down", Location{1, 0}, {{1, 1}, {1, 2}}, {}, {{1, 0}, {1, 1}, {1, 2}}},
        {"diagonal", Location{0, 0}, {{1, 1}, {2, 2}}, {}, {{0, 0}, {1, 1}, {2, 2}}},
        {"around the corner, row first", Location{0, 0}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}, {},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"around the corner, column first", Location{0, 0}, {{0, 1}, {0, 2}, {1, 2}}, {}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
        {"corners off ends at the target column", Location{0, 0}, {{1, 0}, {2, 0}, {2, 1}}, {}, {{0, 0}, {1, 0}, {2, 0}},
         true, false},
        {"corners off ends at the target row", Location{0, 0}, {{0, 1}, {1, 1}}, {}, {{0, 0}, {0, 1}}, true, false},
        {"diagonals off: a diagonal drag finds no second cell", Location{0, 0}, {{1, 1}, {2, 2}}, {}, {{0, 0}}, false},
        {"a locked cell ends the run before it", Location{0, 0}, {{1, 0}, {2, 0}, {3, 0}}, {{2, 0}}, {{0, 0}, {1, 0}}},
        {"no bend when the first leg met a locked cell", Location{0, 0}, {{1, 0}, {2, 0}, {3, 0}, {3, 1}}, {{2, 0}},
         {{0, 0}, {1, 0}}},
        {"the bend stops at a locked cell", Location{0, 0}, {{1, 0}, {1, 1}, {1, 2}}, {{1, 2}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"a locked diagonal cell ends the diagonal", Location{0, 0}, {{1, 1}, {2, 2}}, {{2, 2}}, {{0, 0}, {1, 1}}},
        {"pressing a locked cell starts at the first free cell entered", Location{0, 0}, {{1, 0}, {2, 0}}, {{0, 0}},
         {{1, 0}, {2, 0}}},
        {"a drag from outside starts at the first cell entered", std::nullopt, {{1, 1}, {2, 1}}, {}, {{1, 1}, {2, 1}}},
        {"an off-diagonal target is cut to the shorter span", Location{0, 0}, {{1, 1}, {2, 1}, {3, 1}}, {}, {{0, 0}, {1, 1}}},
        {"back on the first cell a new direction can be chosen", Location{0, 0}, {{1, 0}, {0, 0}, {1, 1}, {2, 2}}, {},
         {{0, 0}, {1, 1}, {2, 2}}},
        {"back on the first cell only it is left", Location{2, 2}, {{3, 2}, {2, 2}}, {}, {{2, 2}}},
    };
    for (const DragCase& c : cases) EXPECT_EQ(Drag(c), c.expected) << c.name;
}

TEST(WordSelection, OnlyAnglesStrictlyBetweenTheBordersAreDiagonal)
{
    using Mode = WordSelection::Mode;
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MIN, true), Mode::HorizontalOrVertical);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MAX, true), Mode::HorizontalOrVertical);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MIN + 1e-4f, true), Mode::Diagonal);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::BORDER_DIAGONAL_MAX - 1e-4f, true), Mode::Diagonal);
    EXPECT_EQ(WordSelection::ModeForAngle(WordSelection::PI_QUARTER, false), Mode::HorizontalOrVertical);

    EXPECT_NEAR(WordSelection::FoldedAngle({1.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({-1.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({0.0f, -1.0f}), WordSelection::PI_HALF, 1e-6f);
    EXPECT_NEAR(WordSelection::FoldedAngle({-1.0f, 1.0f}), WordSelection::PI_QUARTER, 1e-6f);
}

}
}
