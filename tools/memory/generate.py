#!/usr/bin/env python3
"""Generates the memory game's card sets from the shared word lists, deterministically from a seed.

For every memory entry of the catalogue and every difficulty it offers: SETS sets of different set ids, each
with half as many pairs again as a deal turns (the game deals a random choice of them, so no two deals of
a set are alike). Grades 1 and 2 pair a picture with its word (words of the grade), the later
grades two words that belong together, one kind per set so that no card could match two others: opposites
or rhymes in grade 3, opposites or singular and plural in grade 4. No card shows a banned word (one inside a word read forwards is that word: Schwein), and no word
is on two pairs of one set (its cards would match both). The plural forms, which the word lists lack, are
spoken here.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
sys.path.insert(0, os.path.join(HERE, "..", "speech"))

from narrator import VOICE, speak_changed  # noqa: E402
from readable_words import banned_words, task_word_allowed  # noqa: E402

IMAGES = "LoadableAssets/Images/"
AUDIOS = "LoadableAssets/Audios/"
SETS = 8
# Pairs per deal: difficulty 1 deals 6, the others 8.
PAIRS = {1: 6}
DEFAULT_PAIRS = 8
# A set holds half as many pairs again as a deal turns, which the game picks from, so its deals differ.
POOL_FACTOR = 1.5
# A first-grader reads short words; the second grade up to seven letters.
LONGEST_WORD = {1: 5, 2: 7}
PICTURE_GRADES = (1, 2)
# The kinds of word pairs a grade's sets take turns with.
WORD_KINDS = {3: ("opposites", "rhymes"), 4: ("opposites", "plurals")}
PLURAL_CLIPS = "Plurals"


def pairs_for(difficulty):
    return PAIRS.get(difficulty, DEFAULT_PAIRS)


def pool_for(difficulty):
    return int(pairs_for(difficulty) * POOL_FACTOR)


def strip(path, prefix):
    return path[len(prefix):] if path.startswith(prefix) else path


def card(pair_id, text="", picture="", audio=""):
    return {"id": pair_id, "text": text, "imageFilename": strip(picture, IMAGES), "audioFilename": strip(audio, AUDIOS)}


def readable(words, banned):
    return all(task_word_allowed(w, banned, both_ways=False) for w in words)


def picture_pairs(words, grade, banned):
    """(word record, word record) per noun of the grade with a picture: the picture card and the word card."""
    chosen = [w for w in words if w.get("kind") == "noun" and w.get("picture") and w.get("audio")
              and grade in w.get("grades", []) and len(w["word"]) <= LONGEST_WORD[grade]
              and readable([w["word"]], banned)]
    return [(w, w) for w in chosen]


def word_pairs(pairs, kind, banned):
    """The pairs of one kind whose two words both have a clip; a plural's clip is spoken by this tool."""
    result = []
    for p in pairs.get(kind, []):
        first, second = p["first"], dict(p["second"])
        if kind == "plurals":
            second["audio"] = f"{AUDIOS}{PLURAL_CLIPS}/{second['word']}"
        if first.get("audio") and second.get("audio") and readable([first["word"], second["word"]], banned):
            result.append((first, second))
    return result


def build_set(pool, count, set_id, difficulty, rng, pictures):
    chosen, used = [], set()
    for first, second in rng.sample(pool, len(pool)):
        if first["word"] in used or second["word"] in used:
            continue
        used.update((first["word"], second["word"]))
        chosen.append((first, second))
        if len(chosen) == count:
            break
    if len(chosen) < count:
        raise ValueError(f"only {len(chosen)} of {count} pairs for set {set_id}")
    cards = []
    for pair_id, (first, second) in enumerate(chosen, start=1):
        one = card(pair_id, picture=first["picture"], audio=first["audio"]) if pictures else \
            card(pair_id, text=first["word"], audio=first["audio"])
        two = card(pair_id, text=second["word"], audio=second["audio"])
        cards.append({"contents1": one, "contents2": two})
    return {"difficulty": difficulty, "setID": set_id, "pairs": cards}


def generate(catalogue, words, pairs, banned, seed):
    records = {}
    for entry in catalogue:
        if entry.get("id") != "Game_Memory":
            continue
        for design in entry.get("graphicDesigns", []):
            grade = design_grade(design["id"])
            pictures = grade in PICTURE_GRADES
            pools = [picture_pairs(words, grade, banned)] if pictures else \
                [word_pairs(pairs, kind, banned) for kind in WORD_KINDS[grade]]
            rng = random.Random(f"{seed}:{design['id']}")
            sets = []
            for difficulty in sorted(d["id"] for d in entry.get("difficulties", [])):
                for n in range(SETS):
                    set_id = difficulty * 100 + n + 1
                    sets.append(build_set(pools[n % len(pools)], pool_for(difficulty), set_id, difficulty, rng, pictures))
            records[design["id"]] = {"gameID": design["id"], "sets": sets}
    return list(records.values())


def plural_clips(data, assets):
    """{clip file: text} for the plural cards the sets use."""
    clips = {}
    for record in data:
        for entry in record["sets"]:
            for pair in entry["pairs"]:
                card = pair["contents2"]
                if card["audioFilename"].startswith(PLURAL_CLIPS + "/"):
                    clips[os.path.join(assets, AUDIOS, card["audioFilename"] + ".ogg")] = card["text"]
    return clips


THEME_GRADE = {"Underwater": 1, "Jungle": 2, "Fantasy": 3, "Space": 4}


def design_grade(design_id):
    return THEME_GRADE[design_id.split("_", 1)[1]]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--words-json", required=True)
    parser.add_argument("--pairs-json", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--assets", required=True, help="the packed assets, for the plural clips")
    parser.add_argument("--work", required=True)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    with open(args.words_json, encoding="utf-8") as f:
        words = json.load(f)
    with open(args.pairs_json, encoding="utf-8") as f:
        pairs = json.load(f)
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = json.load(f)
    try:
        data = generate(catalogue, words, pairs, banned_words(args.source), args.seed)
    except ValueError as error:
        print(f"memory/generate.py: {error}", file=sys.stderr)
        sys.exit(1)
    os.makedirs(os.path.join(args.assets, AUDIOS, PLURAL_CLIPS), exist_ok=True)
    os.makedirs(args.work, exist_ok=True)
    speak_changed(VOICE, plural_clips(data, args.assets), os.path.join(args.work, "spoken-plurals.json"))
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out + ".part", "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    os.replace(args.out + ".part", args.out)


if __name__ == "__main__":
    main()
