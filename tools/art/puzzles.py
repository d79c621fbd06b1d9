#!/usr/bin/env python3
"""Cuts the reward puzzle pictures into 15 jigsaw pieces (5 columns x 3 rows) with tabs and blanks.

Usage: puzzles.py PUZZLE_LIST ASSETS_DIR WORK_DIR

For every puzzle of the list, reads Textures/Puzzles/<theme>/<piecesPath>/<fullImage>.png (1000 x 600,
rendered from the art) and writes Piece_00.png ... Piece_14.png beside it. Piece i belongs to column
i div 3 and row i mod 3 (row 0 at the top), as the board's sockets expect. Every piece picture is its
cell plus a margin for the tabs on all four sides, with the cell centred, so a piece snapped onto the
centre of its socket lines up with its neighbours. The full picture's name sorts before the pieces, so
the loader's first picture is the one it drops.
"""
import json
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgpng import render  # noqa: E402

COLUMNS, ROWS = 5, 3
CELL = 200
MARGIN = 60  # the knob reaches 0.30 of a cell beyond the edge
SIZE = CELL + 2 * MARGIN

# One edge from (0, 0) to (1, 0); the second value is the distance outwards (knob height).
EDGE = [
    ("L", [(0.38, 0.0)]),
    ("C", [(0.42, 0.0), (0.43, 0.04), (0.40, 0.08)]),
    ("C", [(0.30, 0.20), (0.40, 0.30), (0.50, 0.30)]),
    ("C", [(0.60, 0.30), (0.70, 0.20), (0.60, 0.08)]),
    ("C", [(0.57, 0.04), (0.58, 0.0), (0.62, 0.0)]),
    ("L", [(1.0, 0.0)]),
]
# Clockwise corners of a cell (y down) and the outward normal of the edge that starts at each.
CORNERS = [(0, 0), (1, 0), (1, 1), (0, 1)]
NORMALS = [(0, -1), (1, 0), (0, 1), (-1, 0)]


def edge_signs(puzzle_id):
    """+1 where the knob of an inner edge points right or down, -1 where it points left or up."""
    rng = random.Random(puzzle_id)
    horizontal = {(c, r): rng.choice((1, -1)) for c in range(COLUMNS) for r in range(ROWS - 1)}
    vertical = {(c, r): rng.choice((1, -1)) for c in range(COLUMNS - 1) for r in range(ROWS)}
    return horizontal, vertical


def piece_path(col, row, horizontal, vertical):
    signs = [
        0 if row == 0 else -horizontal[(col, row - 1)],        # top: outward is up
        0 if col == COLUMNS - 1 else vertical[(col, row)],      # right
        0 if row == ROWS - 1 else horizontal[(col, row)],       # bottom: outward is down
        0 if col == 0 else -vertical[(col - 1, row)],           # left
    ]
    parts = ["M%d,%d" % (MARGIN, MARGIN)]
    for side in range(4):
        ax, ay = CORNERS[side]
        bx, by = CORNERS[(side + 1) % 4]
        nx, ny = NORMALS[side]
        s = signs[side]

        def at(u, w):
            x = ax + u * (bx - ax) + w * s * nx
            y = ay + u * (by - ay) + w * s * ny
            return "%.1f,%.1f" % (MARGIN + x * CELL, MARGIN + y * CELL)

        if s == 0:
            parts.append("L" + at(1.0, 0.0))
            continue
        for op, points in EDGE:
            parts.append(op + " ".join(at(u, w) for u, w in points))
    return " ".join(parts) + " Z"


def piece_svg(picture, col, row, path):
    return """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
  <defs><clipPath id="shape"><path d="{d}"/></clipPath></defs>
  <image xlink:href="{pic}" x="{x}" y="{y}" width="{w}" height="{h}" clip-path="url(#shape)"/>
  <path d="{d}" fill="none" stroke="#3d2c4f" stroke-opacity="0.55" stroke-width="3" stroke-linejoin="round"/>
  <path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-linejoin="round"/>
</svg>
""".format(s=SIZE, d=path, pic=picture, x=MARGIN - col * CELL, y=MARGIN - row * CELL,
           w=COLUMNS * CELL, h=ROWS * CELL)


def main():
    args = sys.argv[1:]
    if len(args) != 3:
        sys.exit(__doc__)
    list_path, assets_dir, work_dir = args
    with open(list_path, encoding="utf-8") as f:
        containers = json.load(f)

    todo = []
    for container in containers:
        for puzzle in container["puzzles"]:
            folder = os.path.join(assets_dir, "Textures", "Puzzles", container["theme"], puzzle["piecesPath"])
            full = os.path.join(folder, puzzle["fullImage"] + ".png")
            if not os.path.exists(full):
                sys.exit("puzzles: puzzle %s has no picture %s" % (puzzle["id"], full))
            work = os.path.join(work_dir, container["theme"], puzzle["piecesPath"])
            os.makedirs(work, exist_ok=True)
            # The renderer only reads pictures that really lie beside the SVG (no links), so it gets a copy.
            local = os.path.join(work, "picture.png")
            if os.path.lexists(local):
                os.remove(local)
            shutil.copyfile(full, local)
            horizontal, vertical = edge_signs(puzzle["id"])
            for i in range(COLUMNS * ROWS):
                col, row = divmod(i, ROWS)
                svg = os.path.join(work, "Piece_%02d.svg" % i)
                with open(svg, "w", encoding="utf-8") as f:
                    f.write(piece_svg("picture.png", col, row, piece_path(col, row, horizontal, vertical)))
                todo.append((svg, os.path.join(folder, "Piece_%02d.png" % i)))

    # One piece at a time: the build counts this step as one job.
    for svg, png in todo:
        render(svg, png)
    print("puzzles: cut %d pieces" % len(todo))


if __name__ == "__main__":
    main()
