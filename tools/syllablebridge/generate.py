#!/usr/bin/env python3
"""Writes the syllable bridge's content from the checked words, deterministically from a seed.

For every syllable bridge design of the catalogue (its grade from its theme) and every difficulty: the
pictured nouns of the grade whose school syllable split the word tool checked, with one to four syllables in
grades 1 and 2 and up to five later, each with its picture and spoken clip, and for each word the wrong
tiles: other syllable counts the design has symbols for, so every task has TILES[difficulty] tiles. Each
word also carries its split ("parts"), which the game claps after the answer.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

from games import THEME_GRADES  # noqa: E402

GAME_ID = "Game_SyllableBridge"
IMAGES = "LoadableAssets/Images/"
AUDIOS = "LoadableAssets/Audios/"
# Tiles per task: an easy task of the first grade is a choice of two; the rest choose among three or four.
TILES = {(1, 1): 2, (1, 2): 3}
DEFAULT_TILES = {1: 3, 2: 4}


def max_syllables(grade):
    """The syllable symbols a grade's design has: 1 to 4 in grades 1 and 2, up to 5 later."""
    return 4 if grade <= 2 else 5


def tiles_for(grade, difficulty):
    return TILES.get((grade, difficulty), DEFAULT_TILES.get(difficulty, 3))


def pictured_words(words, grade):
    """Nouns of the grade with a picture and a clip, by their checked syllable split (the content checker
    makes sure both files are there)."""
    chosen = []
    for entry in words:
        if entry.get("kind") != "noun" or grade not in entry.get("grades", []):
            continue
        picture, audio, syllables = entry.get("picture", ""), entry.get("audio", ""), entry.get("syllables", [])
        if not picture.startswith(IMAGES) or not audio.startswith(AUDIOS):
            continue
        if not 1 <= len(syllables) <= max_syllables(grade):
            continue
        chosen.append(entry)
    return sorted(chosen, key=lambda e: e["word"])


def content(entry, tiles, grade, rng):
    count = len(entry["syllables"])
    others = [k for k in range(1, max_syllables(grade) + 1) if k != count]
    # Counts next to the right one are the ones a child confuses: they come first among the wrong tiles.
    rng.shuffle(others)
    others.sort(key=lambda k: abs(k - count))
    wrong = others[:tiles - 1]
    rng.shuffle(wrong)
    return {"word": entry["word"], "syllables": count, "parts": entry["syllables"], "imageFilename": entry["picture"][len(IMAGES):],
            "audioFilename": entry["audio"][len(AUDIOS):], "otherSyllables": wrong}


def build(catalogue, words, seed):
    rng = random.Random(seed)
    records = []
    for game in catalogue:
        if game.get("id") != GAME_ID:
            continue
        for design in game.get("graphicDesigns", []):
            theme = design["id"].split("_", 1)[1]
            grade = THEME_GRADES[theme]
            entries = pictured_words(words, grade)
            data_sets = []
            for difficulty in game.get("difficulties", []):
                tiles = tiles_for(grade, difficulty["id"])
                data_sets.append({"id": difficulty["id"], "itemCount": tiles,
                                  "contents": [content(e, tiles, grade, rng) for e in entries]})
            records.append({"gameID": design["id"], "dataSets": data_sets})
    return records


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--words", required=True, help="the words JSON of the word tool")
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    with open(args.words, encoding="utf-8") as f:
        words = json.load(f)
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = json.load(f)
    records = build(catalogue, words, args.seed)
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump(records, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
