"""The word grid's level data: every catalogue design and difficulty has its puzzles (enough for a run
without repeats, each with several layouts), the layouts have the configured shape, and every word is
spelled right, written without ß, and lies once in its grid along a path a drag can select. No path a drag
can select, either way, reads a banned word or a letter three times in a row outside a puzzle word read
forwards (SAU in SAUBER), no puzzle word reads one backwards (a drag may run backwards), and no line a child
reads hides a real word outside the puzzle's own words."""
import os
import sys

LEVELS = "GameConfigurations/WordGrid.json"
MIN_PUZZLES = 20
MIN_VARIATIONS = 2
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
for folder in ("wordgrid", "common"):
    sys.path.insert(0, os.path.abspath(os.path.join(TOOLS, folder)))

import puzzle_content  # noqa: E402
import readable_words  # noqa: E402
import wordgrid_paths as paths  # noqa: E402


class _Lists:
    def __init__(self, ctx):
        self.banned = self.real = None
        try:
            self.banned = readable_words.banned_words(ctx.source)
            self.real = readable_words.real_words(ctx.source)
        except OSError as error:
            ctx.problem(LEVELS, "(lists)", f"cannot read a word list: {error}")


def _at(cells, columns):
    return f"{cells[0] % columns}x{cells[0] // columns} to {cells[-1] % columns}x{cells[-1] // columns}"


_TABLES = {}


def _path_table(columns, rows):
    """Every selectable path as (cell indices, reads forwards, is a reading line), once per grid size."""
    if (columns, rows) not in _TABLES:
        _TABLES[(columns, rows)] = [(paths.indexed(p, columns), paths.reads_forward(p), paths.is_reading_line(p))
                                    for p in paths.selectable_paths(columns, rows)]
    return _TABLES[(columns, rows)]


def _check_readings(ctx, lists, label, letters, placed, columns, rows):
    """`placed` maps each puzzle word's letters to its path (cell indices) and whether it reads forwards."""
    owner = {}
    for word, (cells, _) in placed.items():
        for i in cells:
            owner[i] = word
    ends = lists.banned.ends | lists.real.ends
    for cells, _, reading_line in _path_table(columns, rows):
        if (letters[cells[0]], letters[cells[-1]], len(cells)) not in ends:
            continue
        text = readable_words.read_path(letters, cells)
        words = {owner.get(i) for i in cells}
        inside = words.pop() if len(words) == 1 else None
        if text in lists.banned and not (inside and readable_words.inside_word(cells, placed[inside][0])):
            ctx.problem(LEVELS, label, f"reads the banned word {text} from {_at(cells, columns)}")
        elif reading_line and text in lists.real and inside is None:
            ctx.problem(LEVELS, label, f"hides the word {text} from {_at(cells, columns)}")


def _check_grid(ctx, lists, label, words, grid, columns, rows):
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
    placed = {}
    table = _path_table(columns, rows)
    for word in words:
        upper = word.upper()
        found = [(path, forward) for path, forward, _ in table
                 if len(path) == len(upper) and readable_words.read_path(cells, path) == upper]
        if len(found) != 1:
            ctx.problem(LEVELS, label, f"{word} lies {len(found)} times in the grid, not once")
        else:
            placed[upper] = found[0]
    if lists.banned is not None:
        _check_readings(ctx, lists, label, cells, placed, columns, rows)


def check(ctx):
    levels = ctx.load_json(LEVELS, required=False)
    if levels is None:
        return
    lists = _Lists(ctx)
    offered = puzzle_content.catalogue_configurations(ctx, LEVELS, levels, "Game_WordGrid", "puzzles")
    for _, entry, configuration in offered:
        grids = configuration.get("grids", [])
        if len(grids) < MIN_PUZZLES:
            ctx.problem(LEVELS, entry, f"has {len(grids)} puzzles, fewer than {MIN_PUZZLES}")
        columns, rows = configuration.get("columns", 5), configuration.get("rows", 5)
        for index, puzzle in enumerate(grids):
            words = puzzle.get("wordsToFind", [])
            label = f"{entry} puzzle {index} ({', '.join(words)})"
            for word in words:
                puzzle_content.check_spelling(ctx, LEVELS, label, word, "grids")
                if lists.banned is not None and not readable_words.task_word_allowed(word, lists.banned, True):
                    ctx.problem(LEVELS, label, f"{word} is or reads backwards a banned word")
            variations = puzzle.get("gridVariations", [])
            if len(variations) < MIN_VARIATIONS:
                ctx.problem(LEVELS, label, f"has {len(variations)} layouts, fewer than {MIN_VARIATIONS}")
            for v, grid in enumerate(variations):
                _check_grid(ctx, lists, f"{label} layout {v}", words, grid, columns, rows)
