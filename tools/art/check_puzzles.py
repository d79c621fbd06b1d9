#!/usr/bin/env python3
"""Checks the cut puzzles in the packed assets: for every puzzle of the list, the folder holds the full
picture first (by file name) and then exactly 15 pieces, every piece is the same size, and laying piece i
at column i div 3, row i mod 3 rebuilds the full picture.

Usage: check_puzzles.py PUZZLE_LIST ASSETS_DIR
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

COLUMNS, ROWS, CELL, MARGIN = 5, 3, 200, 60
# The pieces carry a thin outline, so each rebuilt cell differs a little along the cuts; a piece in the
# wrong place differs by far more.
MAX_RMSE = 0.12


def identify(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    w, h = out.split()
    return int(w), int(h)


def cell_rmse(picture, rebuilt, col, row):
    crop = "%dx%d+%d+%d" % (CELL, CELL, col * CELL, row * CELL)
    result = subprocess.run(["compare", "-metric", "RMSE", picture + "[%s]" % crop, rebuilt + "[%s]" % crop, "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split("(")[1].split(")")[0])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    list_path, assets = sys.argv[1:]
    with open(list_path, encoding="utf-8") as f:
        containers = json.load(f)
    failures = []
    ids = [p["id"] for c in containers for p in c["puzzles"]]
    if len(ids) != len(set(ids)):
        failures.append("%s: puzzle ids are not unique: %s" % (list_path, ids))
    for container in containers:
        for puzzle in container["puzzles"]:
            name = "puzzle %s (%s)" % (puzzle["id"], puzzle["title"])
            folder = os.path.join(assets, "Textures", "Puzzles", container["theme"], puzzle["piecesPath"])
            preview = os.path.join(assets, "Textures", "Puzzles", "Preview", puzzle["previewImage"] + ".png")
            if not os.path.exists(preview):
                failures.append("%s: preview %s is missing" % (name, preview))
            pictures = sorted(n for n in os.listdir(folder) if n.endswith(".png")) if os.path.isdir(folder) else []
            if not pictures or pictures[0] != puzzle["fullImage"] + ".png":
                failures.append("%s: %s must be the first picture in %s, found %s" %
                                (name, puzzle["fullImage"], folder, pictures[:1]))
                continue
            pieces = pictures[1:]
            if len(pieces) != COLUMNS * ROWS:
                failures.append("%s: %d pieces in %s, expected %d" % (name, len(pieces), folder, COLUMNS * ROWS))
                continue
            sizes = {identify(os.path.join(folder, p)) for p in pieces}
            if sizes != {(CELL + 2 * MARGIN, CELL + 2 * MARGIN)}:
                failures.append("%s: piece sizes %s" % (name, sizes))
                continue
            with tempfile.TemporaryDirectory() as work:
                rebuilt = os.path.join(work, "rebuilt.png")
                args = ["convert", "-size", "%dx%d" % (COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN), "xc:#ff00ff"]
                for i, piece in enumerate(pieces):
                    col, row = divmod(i, ROWS)
                    args += [os.path.join(folder, piece), "-geometry", "+%d+%d" % (col * CELL, row * CELL), "-composite"]
                args += ["-crop", "%dx%d+%d+%d" % (COLUMNS * CELL, ROWS * CELL, MARGIN, MARGIN), "+repage", rebuilt]
                subprocess.run(args, check=True)
                cells = [divmod(i, ROWS) for i in range(COLUMNS * ROWS)]
                with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
                    errors = list(pool.map(lambda cell: cell_rmse(os.path.join(folder, pictures[0]), rebuilt, *cell), cells))
                for i, ((col, row), rmse) in enumerate(zip(cells, errors)):
                    if rmse > MAX_RMSE:
                        failures.append("%s: %s does not fit column %d, row %d (RMSE %.3f)" %
                                        (name, pieces[i], col, row, rmse))
    for failure in failures:
        print("check_puzzles: " + failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
