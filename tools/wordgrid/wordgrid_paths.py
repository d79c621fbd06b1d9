"""The word grid's drag rules on a free grid: straight lines, true diagonals and lines with one bend.

Mirrors the game's selection runs (src/games/wordgrid/WordSelection.cpp); the C++ content test checks the
generated puzzles against the game's own code.
"""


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


def read(cells, columns, path):
    return "".join(cells[x + y * columns] for x, y in path)


def row_letters(row):
    return [letter for letter in row if letter != " "]
