"""The word grid's drag rules on a free grid: straight lines, true diagonals and lines with one bend.

Mirrors the game's selection runs (src/games/wordgrid/WordSelection.cpp); the C++ content test checks the
generated puzzles against the game's own code.
"""
from dataclasses import dataclass

# The directions a child reads in: left to right, top to bottom, and diagonally down to the right.
READING_STEPS = {(1, 0), (0, 1), (1, 1)}


def _step(a, b):
    return 1 if b > a else -1


def _along(first, target, leg):
    cells = [first]
    x, y = first
    if leg == "x":
        while x != target[0]:
            x += _step(x, target[0])
            cells.append((x, y))
        while y != target[1]:
            y += _step(y, target[1])
            cells.append((x, y))
    else:
        while y != target[1]:
            y += _step(y, target[1])
            cells.append((x, y))
        while x != target[0]:
            x += _step(x, target[0])
            cells.append((x, y))
    return cells


def _diagonal(first, target):
    cells = [first]
    x, y = first
    while x != target[0]:
        x += _step(x, target[0])
        y += _step(y, target[1])
        cells.append((x, y))
    return cells


def selectable_paths(columns, rows, max_length=None):
    """Every selection of two or more cells, from each end; a path is a tuple of (x, y)."""
    paths = []
    for y1 in range(rows):
        for x1 in range(columns):
            for y2 in range(rows):
                for x2 in range(columns):
                    if (x1, y1) == (x2, y2):
                        continue
                    first, target = (x1, y1), (x2, y2)
                    found = [_along(first, target, "x")]
                    if x1 != x2 and y1 != y2:
                        found.append(_along(first, target, "y"))
                    if abs(x1 - x2) == abs(y1 - y2):
                        found.append(_diagonal(first, target))
                    for path in found:
                        if max_length is None or len(path) <= max_length:
                            paths.append(tuple(path))
    return paths


def row_letters(row):
    return [letter for letter in row if letter != " "]


def legs(path):
    """The unit steps of a path's straight pieces: one for a line, two for a line with a bend."""
    steps = []
    for (x1, y1), (x2, y2) in zip(path, path[1:]):
        step = (x2 - x1, y2 - y1)
        if not steps or steps[-1] != step:
            steps.append(step)
    return steps


def reads_forward(path):
    """Whether every piece of the path runs in a reading direction."""
    return all(step in READING_STEPS for step in legs(path))


def is_reading_line(path):
    """A straight line in a reading direction: what a child's eye runs along in a grid."""
    return len(legs(path)) == 1 and reads_forward(path)


@dataclass(frozen=True)
class Directions:
    """The drags a word may need: a straight line read forwards always; diagonals, bends and backwards
    (against the reading directions) when allowed."""
    diagonals: bool = False
    bends: bool = False
    backwards: bool = False

    def allow(self, path):
        steps = legs(path)
        if len(steps) > 1 and not self.bends:
            return False
        if any(dx != 0 and dy != 0 for dx, dy in steps) and not self.diagonals:
            return False
        return self.backwards or reads_forward(path)


def indexed(path, columns):
    """The path as indices into the row-major letters."""
    return tuple(x + y * columns for x, y in path)
