#!/usr/bin/env python3
"""Generates the word grid's level data from the curated nouns, deterministically from a seed.

For every word grid entry of the catalogue and every difficulty it offers: at least PUZZLES puzzles of
grade-appropriate, spell-checked nouns, each in VARIATIONS letter layouts. Words lie on cells of their own
(a found word locks its cells, so shared cells could make a puzzle unsolvable), along paths the drag rules
allow (at most one bend), and the filler letters spell no second word of the grade's list.
"""
import argparse
import concurrent.futures
import json
import os
import random
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "checker"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

from wordgrid_paths import selectable_paths  # noqa: E402
from checker import project_speller  # noqa: E402
from games import THEME_GRADES  # noqa: E402

PUZZLES = 24
VARIATIONS = 3
# Per grade and difficulty (1: 5 x 5, 2: 6 x 6): how many words and how long. Grade 1 plays short, common
# words; the later grades longer ones, which then bend.
SHAPES = {
    (1, 1): (3, 3, 4), (1, 2): (4, 3, 5),
    (2, 1): (3, 4, 5), (2, 2): (4, 4, 6),
    (3, 1): (3, 5, 6), (3, 2): (4, 5, 7),
    (4, 1): (2, 7, 9), (4, 2): (3, 7, 9),
}
# Filler letters roughly as often as in German text; umlauts too, so a word with one does not stand out.
FILLER = "EEEEEEEENNNNNIIIIISSSSRRRRAAAAATTTTDDDHHHUUULLLCCGGMMOOBBWFFKKZPÄÖÜ"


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
    nouns = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if header is None:
                header = cols
                continue
            row = dict(zip(header, cols))
            # Composed letters: an umlaut saved as vowel plus combining mark would otherwise fill two cells.
            nouns.append((unicodedata.normalize("NFC", row["word"]), grades_of(row.get("grades", ""))))
    return nouns


def usable(word):
    # One cell per letter: plain letters and umlauts; words with ß stay out of the grids.
    upper = word.upper()
    return "ß" not in word and upper.isalpha() and upper != upper[::-1] and len(word) == len(upper)


def word_pool(nouns, grade, speller):
    pool = []
    for word, grades in nouns:
        if grade in grades and usable(word):
            if not speller.correct(word):
                sys.exit(f"generate.py: {word} is not spelled right")
            pool.append(word)
    return sorted(set(pool))


class Layouts:
    def __init__(self, size, forbidden, rng):
        self.size = size
        self.rng = rng
        self.forbidden = forbidden
        longest = max(len(w) for w in forbidden)
        self.paths = selectable_paths(size, size, longest)
        self.by_length = {}
        for path in self.paths:
            self.by_length.setdefault(len(path), []).append(path)
        # The cleanliness check reads thousands of paths per layout; most can be ruled out by their two end
        # letters and their length before the whole path is read.
        self.ends = {(w[0], w[-1], len(w)) for w in forbidden}
        self.indexed = [(p[0][0] + p[0][1] * size, p[-1][0] + p[-1][1] * size, len(p),
                         tuple(x + y * size for x, y in p)) for p in self.paths]

    def place(self, words):
        cells = [None] * (self.size * self.size)
        for word in sorted(words, key=len, reverse=True):
            upper = word.upper()
            options = [p for p in self.by_length.get(len(upper), []) if all(cells[x + y * self.size] is None for x, y in p)]
            if not options:
                return None
            path = self.rng.choice(options)
            for (x, y), letter in zip(path, upper):
                cells[x + y * self.size] = letter
        return cells

    def clean(self, cells, words):
        """Every puzzle word once, no other word of the list anywhere."""
        own = {w.upper() for w in words}
        seen = {}
        ends = self.ends
        for first, last, length, path in self.indexed:
            if (cells[first], cells[last], length) not in ends:
                continue
            text = "".join([cells[i] for i in path])
            if text in self.forbidden:
                if text not in own:
                    return False
                seen[text] = seen.get(text, 0) + 1
        # Each word is read once from its first letter along its path.
        return all(seen.get(w, 0) == 1 for w in own)

    def layout(self, words):
        for _ in range(200):
            placed = self.place(words)
            if placed is None:
                continue
            for _ in range(30):
                cells = [c if c is not None else self.rng.choice(FILLER) for c in placed]
                if self.clean(cells, words):
                    return cells
        return None


def related(a, b):
    a, b = a.upper(), b.upper()
    return a in b or b in a or a[::-1] in b or b[::-1] in a


def puzzles_for(pool, size, count, low, high, rng):
    candidates = [w for w in pool if low <= len(w) <= high]
    if len(candidates) < count * 2:
        sys.exit(f"generate.py: only {len(candidates)} words of {low}-{high} letters")
    forbidden = {w.upper() for w in pool if len(w) >= 3}
    layouts = Layouts(size, forbidden, rng)
    queue = []
    puzzles = []
    seen_sets = set()
    while len(puzzles) < PUZZLES:
        words = []
        tries = 0
        while len(words) < count:
            if not queue:
                queue = candidates[:]
                rng.shuffle(queue)
            word = queue.pop()
            tries += 1
            if word not in words and not any(related(word, w) for w in words):
                words.append(word)
            if tries > 10 * len(candidates):
                sys.exit("generate.py: cannot find unrelated words")
        key = frozenset(words)
        if key in seen_sets:
            continue
        variations = []
        for _ in range(VARIATIONS):
            cells = layouts.layout(words)
            if cells is None:
                break
            rows = [" ".join(cells[r * size:(r + 1) * size]) for r in range(size)]
            variations.append({"signs": rows})
        if len(variations) < VARIATIONS:
            continue
        seen_sets.add(key)
        puzzles.append({"wordsToFind": words, "gridVariations": variations})
    return puzzles


def configuration(job):
    design_id, difficulty, grade, pool, seed = job
    size = 6 if difficulty == 2 else 5
    count, low, high = SHAPES[(grade, difficulty)]
    rng = random.Random(f"{seed}:{design_id}:{difficulty}")
    return {"difficulty": difficulty, "columns": size, "rows": size,
            "grids": puzzles_for(pool, size, count, low, high, rng)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nouns", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--aff", default="/usr/share/hunspell/de_DE.aff")
    parser.add_argument("--dic", default="/usr/share/hunspell/de_DE.dic")
    args = parser.parse_args()

    speller = project_speller(args.source, args.aff, args.dic)
    nouns = read_nouns(args.nouns)
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = json.load(f)

    # Each configuration has a generator of its own, so running them in parallel changes nothing.
    jobs = []
    for entry in catalogue:
        if entry.get("id") != "Game_WordGrid":
            continue
        for design in entry.get("graphicDesigns", []):
            grade = THEME_GRADES[design["id"].split("_", 1)[1]]
            pool = word_pool(nouns, grade, speller)
            for difficulty in entry.get("difficulties", []):
                jobs.append((design["id"], difficulty["id"], grade, pool, args.seed))
    # As many workers as this process may run on (a build pinned to two cores gets two).
    with concurrent.futures.ProcessPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as workers:
        results = list(workers.map(configuration, jobs))
    levels = []
    for (design_id, _, _, _, _), result in zip(jobs, results):
        if not levels or levels[-1]["theme"] != design_id:
            levels.append({"theme": design_id, "configurations": []})
        levels[-1]["configurations"].append(result)

    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump({"levels": levels}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
