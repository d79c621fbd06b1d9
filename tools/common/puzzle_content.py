"""What the letter puzzles' content tools share (the word grid and the bookworm): the generators' command
line and word sources, the catalogue's designs per grade, and the checker rules' walk over every design
and difficulty the catalogue offers with the spelling checks of a puzzle word. Import this with
tools/common on sys.path.
"""
import json
import os

from games import THEME_GRADES
from readable_words import banned_words, real_words


def add_arguments(parser):
    """The options every puzzle generator takes besides its word sources."""
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--aff", default="/usr/share/hunspell/de_DE.aff")
    parser.add_argument("--dic", default="/usr/share/hunspell/de_DE.dic")


class Sources:
    """The banned and the real words and the catalogue, as the parsed options name them."""

    def __init__(self, args):
        self.banned = banned_words(args.source)
        self.real = real_words(args.source)
        with open(args.catalogue, encoding="utf-8") as f:
            self.catalogue = json.load(f)

    def designs(self, game_id):
        """(design id, grade, difficulty ids) of every design the catalogue offers for a game."""
        for entry in self.catalogue:
            if entry.get("id") != game_id:
                continue
            for design in entry.get("graphicDesigns", []):
                grade = THEME_GRADES[design["id"].split("_", 1)[1]]
                yield design["id"], grade, [difficulty["id"] for difficulty in entry.get("difficulties", [])]


def write_levels(path, levels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"levels": levels}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def catalogue_configurations(ctx, levels_file, levels, game_id, items):
    """(design id, label, configuration) for every design and difficulty the catalogue offers for a game, with
    the level data's first configuration for it; a missing one is a problem ("has no `items`")."""
    configurations = {}
    for level in levels.get("levels", []) if isinstance(levels, dict) else []:
        for configuration in level.get("configurations", []):
            configurations.setdefault((level.get("theme"), configuration.get("difficulty", 1)), configuration)
    for design, difficulty in ctx.game_configurations(game_id):
        configuration = configurations.get((design, difficulty))
        label = f"{design} difficulty {difficulty}"
        if configuration is None:
            ctx.problem(levels_file, label, f"has no {items}")
        else:
            yield design, label, configuration


def check_spelling(ctx, levels_file, label, word, shown_on):
    """A puzzle word is spelled right and has no ß, which has no capital a child knows."""
    if "ß" in word:
        ctx.problem(levels_file, label, f"{word} has ß, which the {shown_on} leave out")
    elif not ctx.speller.correct(word):
        ctx.problem(levels_file, label, f"misspelled word \"{word}\"")
