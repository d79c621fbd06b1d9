#!/usr/bin/env python3
"""Generates the word grid's level data from the curated nouns, deterministically from a seed.

For every word grid entry of the catalogue and every difficulty it offers: at least PUZZLES puzzles of
grade-appropriate, spell-checked nouns, each in VARIATIONS letter layouts. Words lie on cells of their own
(a found word locks its cells, so shared cells could make a puzzle unsolvable), along paths the drag rules
allow for the grade and difficulty, and no word comes twice in a configuration while another is unused. No
path a drag can select reads a banned word (content/lists), the puzzle's own words included, and the filler
spells no other word of the grade's list on any path and no real word along a line a child reads.
"""
import argparse
import os
import random
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "checker"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

from wordgrid_paths import Directions, indexed, is_reading_line, legs, reads_forward, selectable_paths  # noqa: E402
from checker import project_speller  # noqa: E402
from readable_words import WordSet, read_table  # noqa: E402
import puzzle_content  # noqa: E402

PUZZLES = 24
VARIATIONS = 3
# Per grade and difficulty (1: 5 x 5, 2: 6 x 6): how many words and how long. Grade 1 plays short, common
# words; the later grades longer ones, which then bend.
SHAPES = {
    (1, 1): (3, 3, 5), (1, 2): (4, 3, 5),
    (2, 1): (3, 4, 5), (2, 2): (4, 4, 6),
    (3, 1): (3, 5, 6), (3, 2): (4, 5, 7),
    (4, 1): (2, 7, 9), (4, 2): (3, 7, 9),
}
# The drags each grade and difficulty asks for: a first-grader starts with words read as they read, left to
# right or top to bottom; diagonals, bends and backwards words come with difficulty 2 and the higher grades.
EVERY_DRAG = Directions(diagonals=True, bends=True, backwards=True)
DIRECTIONS = {
    (1, 1): Directions(), (1, 2): Directions(diagonals=True),
    (2, 1): Directions(diagonals=True, bends=True), (2, 2): EVERY_DRAG,
    (3, 1): EVERY_DRAG, (3, 2): EVERY_DRAG,
    (4, 1): EVERY_DRAG, (4, 2): EVERY_DRAG,
}
# Filler letters roughly as often as in German text; umlauts too, so a word with one does not stand out.
FILLER = "EEEEEEEENNNNNIIIIISSSSRRRRAAAAATTTTDDDHHHUUULLLCCGGMMOOBBWFFKKZPÄÖÜ"
FILLER_WEIGHTS = {letter: FILLER.count(letter) for letter in sorted(set(FILLER))}
# A word that cannot be laid out this often (too long for the grid with the others) is dropped.
MAX_FAILURES = 3


def grades_of(text):
    result = set()
    for part in text.split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            result.update(range(int(a), int(b) + 1))
        elif part:
            result.add(int(part))
    return result


def read_nouns(path):
    # Composed letters: an umlaut saved as vowel plus combining mark would otherwise fill two cells.
    return [(unicodedata.normalize("NFC", row["word"]), grades_of(row.get("grades", ""))) for row in read_table(path)]


def usable(word):
    # One cell per letter: plain letters and umlauts; words with ß stay out of the grids.
    upper = word.upper()
    return "ß" not in word and upper.isalpha() and upper != upper[::-1] and len(word) == len(upper)


def word_pool(nouns, grade, speller, banned):
    """The grade's words a grid can show; a word that spells a banned word as a child reads it is left out."""
    pool = []
    for word, grades in nouns:
        if grade in grades and usable(word):
            if not speller.correct(word):
                sys.exit(f"generate.py: {word} is not spelled right")
            if banned.in_text(word):
                print(f"generate.py: {word} stays out of the grids (it reads a banned word)", file=sys.stderr)
                continue
            pool.append(word)
    return sorted(set(pool))


def kind(path):
    """Line, diagonal or bend, and forwards or backwards."""
    steps = legs(path)
    return len(steps), any(dx != 0 and dy != 0 for dx, dy in steps), reads_forward(path)


class Layouts:
    """Letter layouts of one grid size: the words on cells of their own along the allowed drags, the filler
    chosen cell by cell so that no path reads a banned word or another word of the grade, and no reading line
    hides a real word."""

    def __init__(self, size, directions, grade_words, banned, real, rng):
        self.size = size
        self.rng = rng
        self.grade_words = grade_words
        self.banned = banned
        self.real = real
        lengths = banned.lengths | grade_words.lengths | real.lengths
        self.ends = banned.ends | grade_words.ends | real.ends
        self.checked = []
        self.by_length = {}
        for path in selectable_paths(size, size):
            cells = indexed(path, size)
            forward = reads_forward(path)
            if len(path) in lengths:
                # The cells as bits too, to find the path's last free cell at once.
                self.checked.append((cells, forward, is_reading_line(path), sum(1 << i for i in cells)))
            if directions.allow(path):
                self.by_length.setdefault(len(path), []).append((cells, forward, kind(path)))

    def place(self, words, forward_only):
        """Each word on a free path of its length ({word: (cells, forward)}), longest first; None when one
        does not fit."""
        taken = set()
        placement = {}
        for word in sorted(words, key=len, reverse=True):
            upper = word.upper()
            options = {}
            for cells, forward, shape in self.by_length.get(len(upper), []):
                if taken.isdisjoint(cells) and (forward or upper not in forward_only):
                    options.setdefault(shape, []).append((cells, forward))
            if not options:
                return None
            # Kind first, then path: bent paths far outnumber lines, and a grid of only bends is no fun.
            cells, forward = self.rng.choice(options[self.rng.choice(sorted(options))])
            taken.update(cells)
            placement[upper] = (cells, forward)
        return placement

    def waiting(self, placement):
        """The checked paths by the cell whose letter completes them: their last cell no word covers (-1
        for a path the words cover alone). The same for every fill of one placement."""
        placed = 0
        for cells, _ in placement.values():
            for i in cells:
                placed |= 1 << i
        waiting = {}
        for path in self.checked:
            waiting.setdefault((path[3] & ~placed).bit_length() - 1, []).append(path)
        return waiting

    def fill(self, placement, waiting):
        """The letters of the grid, or None when some cell has no letter that keeps every path clean; `waiting`
        is the placement's paths by the cell that completes them."""
        letters = [None] * (self.size * self.size)
        owner = [None] * len(letters)
        for upper, (cells, _) in placement.items():
            for i, letter in zip(cells, upper):
                letters[i] = letter
                owner[i] = upper

        def clean(path):
            cells, forward, reading_line, _ = path
            text = "".join([letters[i] for i in cells])
            words = {owner[i] for i in cells}
            inside = words.pop() if len(words) == 1 else None
            # A word placed forwards may read a banned word backwards: no child reads against the line.
            if text in self.banned and not (inside and placement[inside][1] and not forward):
                return False
            if text in placement:
                return placement[text][0] == cells
            if text in self.grade_words:
                return False
            return not (reading_line and text in self.real and inside is None)

        # Each path is checked as soon as its last free cell has a letter.
        for path in waiting.get(-1, []):
            if self.quick(letters, path[0]) and not clean(path):
                return None
        for i in range(len(letters)):
            if letters[i] is not None:
                continue
            for letter in self.letter_order():
                letters[i] = letter
                if all(not self.quick(letters, p[0]) or clean(p) for p in waiting.get(i, [])):
                    break
            else:
                return None
        return letters

    def quick(self, letters, cells):
        """Whether a path could read a listed word at all, judged by its ends and its length."""
        return (letters[cells[0]], letters[cells[-1]], len(cells)) in self.ends

    def letter_order(self):
        # A weighted shuffle: common letters come first more often, as in German text.
        return sorted(FILLER_WEIGHTS, key=lambda c: self.rng.random() ** (1.0 / FILLER_WEIGHTS[c]), reverse=True)

    def layout(self, words, forward_only):
        for _ in range(100):
            placement = self.place(words, forward_only)
            if placement is None:
                continue
            waiting = self.waiting(placement)
            for _ in range(10):
                letters = self.fill(placement, waiting)
                if letters is not None:
                    return letters
        return None


def related(a, b):
    a, b = a.upper(), b.upper()
    return a in b or b in a or a[::-1] in b or b[::-1] in a


def choose_words(candidates, uses, failures, count, rng):
    """`count` unrelated words, the least used first, so no word comes twice while others are unused."""
    order = [w for w in candidates if failures[w] < MAX_FAILURES]
    rng.shuffle(order)
    order.sort(key=lambda w: uses[w])
    words = []
    for word in order:
        if not any(related(word, w) for w in words):
            words.append(word)
            if len(words) == count:
                return words
    return None


def puzzles_for(pool, size, count, low, high, directions, banned, real, rng):
    candidates = [w for w in pool if low <= len(w) <= high]
    if len(candidates) < count * 2:
        sys.exit(f"generate.py: only {len(candidates)} words of {low}-{high} letters")
    layouts = Layouts(size, directions, WordSet(w for w in pool if len(w) >= 3), banned, real, rng)
    # A word whose reverse is banned is placed forwards only.
    forward_only = {w.upper() for w in candidates if banned.in_text(w.upper()[::-1])}
    uses = {w: 0 for w in candidates}
    failures = {w: 0 for w in candidates}
    puzzles = []
    seen_sets = set()
    for _ in range(PUZZLES * 20):
        if len(puzzles) == PUZZLES:
            return puzzles
        words = choose_words(candidates, uses, failures, count, rng)
        if words is None:
            break
        if frozenset(words) in seen_sets:
            continue
        variations = []
        for _ in range(VARIATIONS):
            cells = layouts.layout(words, forward_only)
            if cells is None:
                break
            variations.append({"signs": [" ".join(cells[r * size:(r + 1) * size]) for r in range(size)]})
        if len(variations) < VARIATIONS:
            for word in words:
                failures[word] += 1
            continue
        seen_sets.add(frozenset(words))
        for word in words:
            uses[word] += 1
        puzzles.append({"wordsToFind": words, "gridVariations": variations})
    sys.exit(f"generate.py: only {len(puzzles)} puzzles of {count} words of {low}-{high} letters")


def configuration(job):
    design_id, difficulty, grade, pool, banned, real, seed = job
    size = 6 if difficulty == 2 else 5
    count, low, high = SHAPES[(grade, difficulty)]
    rng = random.Random(f"{seed}:{design_id}:{difficulty}")
    grids = puzzles_for(pool, size, count, low, high, DIRECTIONS[(grade, difficulty)], banned, real, rng)
    return {"difficulty": difficulty, "columns": size, "rows": size, "grids": grids}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nouns", required=True)
    puzzle_content.add_arguments(parser)
    args = parser.parse_args()

    speller = project_speller(args.source, args.aff, args.dic)
    sources = puzzle_content.Sources(args)
    nouns = read_nouns(args.nouns)

    # Each configuration has a generator of its own, so running them in parallel changes nothing.
    jobs = []
    for design_id, grade, difficulties in sources.designs("Game_WordGrid"):
        pool = word_pool(nouns, grade, speller, sources.banned)
        for difficulty in difficulties:
            jobs.append((design_id, difficulty, grade, pool, sources.banned, sources.real, args.seed))
    # One after another: the build counts this step as one job and runs others beside it.
    results = [configuration(job) for job in jobs]
    levels = []
    for (design_id, *_), result in zip(jobs, results):
        if not levels or levels[-1]["theme"] != design_id:
            levels.append({"theme": design_id, "configurations": []})
        levels[-1]["configurations"].append(result)

    puzzle_content.write_levels(args.out, levels)


if __name__ == "__main__":
    main()
