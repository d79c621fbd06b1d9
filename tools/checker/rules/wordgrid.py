"""The word grid's level data: every catalogue design and difficulty has its puzzles (enough for a run
without repeats, each with several layouts), the layouts have the configured shape, and every word is
spelled right, written without ß, and lies once in its grid along a path a drag can select."""
import os
import sys

LEVELS = "GameConfigurations/WordGrid.json"
MIN_PUZZLES = 20
MIN_VARIATIONS = 2


def _paths_module(ctx):
    tools = os.path.join(ctx.source, "tools", "wordgrid")
    if not os.path.isdir(tools):
        tools = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "wordgrid")
    sys.path.insert(0, os.path.abspath(tools))
    import wordgrid_paths
    return wordgrid_paths


def _expected(ctx):
    catalogue = ctx.load_json("GameInfo/GameInfoList.json", required=False) or []
    for entry in catalogue if isinstance(catalogue, list) else []:
        if isinstance(entry, dict) and entry.get("id") == "Game_WordGrid":
            for design in entry.get("graphicDesigns", []):
                for difficulty in entry.get("difficulties", []):
                    yield design.get("id"), difficulty.get("id")


def _check_grid(ctx, paths, label, words, grid, columns, rows):
    signs = grid.get("signs", []) if isinstance(grid, dict) else []
    cells = []
    for row in signs:
        letters = paths.row_letters(row)
        if len(letters) != columns:
            ctx.problem(LEVELS, label, f"row {row!r} has {len(letters)} letters, not {columns}")
            return
        cells.extend(letters)
    if len(signs) != rows:
        ctx.problem(LEVELS, label, f"has {len(signs)} rows, not {rows}")
        return
    all_paths = paths.selectable_paths(columns, rows)
    for word in words:
        found = sum(1 for p in all_paths if paths.read(cells, columns, p) == word.upper())
        if found != 1:
            ctx.problem(LEVELS, label, f"{word} lies {found} times in the grid, not once")


def check(ctx):
    levels = ctx.load_json(LEVELS, required=False)
    if levels is None:
        return
    paths = _paths_module(ctx)
    configurations = {}
    for level in levels.get("levels", []) if isinstance(levels, dict) else []:
        for configuration in level.get("configurations", []):
            configurations.setdefault((level.get("theme"), configuration.get("difficulty", 1)), configuration)
    for design, difficulty in _expected(ctx):
        configuration = configurations.get((design, difficulty))
        entry = f"{design} difficulty {difficulty}"
        if configuration is None:
            ctx.problem(LEVELS, entry, "has no puzzles")
            continue
        grids = configuration.get("grids", [])
        if len(grids) < MIN_PUZZLES:
            ctx.problem(LEVELS, entry, f"has {len(grids)} puzzles, fewer than {MIN_PUZZLES}")
        columns, rows = configuration.get("columns", 5), configuration.get("rows", 5)
        for index, puzzle in enumerate(grids):
            words = puzzle.get("wordsToFind", [])
            label = f"{entry} puzzle {index} ({', '.join(words)})"
            for word in words:
                if "ß" in word:
                    ctx.problem(LEVELS, label, f"{word} has ß, which the grids leave out")
                elif not ctx.speller.correct(word):
                    ctx.problem(LEVELS, label, f"misspelled word \"{word}\"")
            variations = puzzle.get("gridVariations", [])
            if len(variations) < MIN_VARIATIONS:
                ctx.problem(LEVELS, label, f"has {len(variations)} layouts, fewer than {MIN_VARIATIONS}")
            for v, grid in enumerate(variations):
                _check_grid(ctx, paths, f"{label} layout {v}", words, grid, columns, rows)
