#!/usr/bin/env python3
"""Generates the speed-reading tasks and answer places, deterministically from a seed.

For every speed-reading entry of the catalogue and every difficulty: one set whose tasks are the look-alike
rows (a spoken word and words that look almost like it, so a child has to read, not guess), the target
first, the look-alikes in a seeded order; no answer is a banned word (one inside an answer read forwards is that word: Schwein). Beside them the answer places of
each design and difficulty, one per answer the difficulty shows.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

from readable_words import banned_words, task_word_allowed  # noqa: E402

AUDIOS = "LoadableAssets/Audios/"
ANSWERS = {1: 3}
DEFAULT_ANSWERS = 5
# Places in canvas units around the screen's middle, below the preview; five in a gentle zigzag.
PLACES = {
    3: [(-560, -150), (0, -150), (560, -150)],
    5: [(-720, -90), (-360, -250), (0, -90), (360, -250), (720, -90)],
}


def answers_for(difficulty):
    return ANSWERS.get(difficulty, DEFAULT_ANSWERS)


def tasks(look_alikes, banned, rng):
    result = []
    for row in look_alikes:
        words = row["words"]
        if not all(task_word_allowed(w, banned, both_ways=False) for w in words) or len(words) < DEFAULT_ANSWERS:
            continue
        others = words[1:]
        rng.shuffle(others)
        audio = row["audio"][len(AUDIOS):] if row["audio"].startswith(AUDIOS) else row["audio"]
        result.append({"audioFilename": audio, "hintText": "", "words": [words[0], *others[:DEFAULT_ANSWERS - 1]],
                       "imageFilenames": []})
    return result


def generate(catalogue, look_alikes, banned, seed):
    contents, positions = {}, {}
    for entry in catalogue:
        if entry.get("id") != "Game_SpeedReading":
            continue
        difficulties = sorted(d["id"] for d in entry.get("difficulties", []))
        for design in entry.get("graphicDesigns", []):
            rng = random.Random(f"{seed}:{design['id']}")
            sets = [{"difficulty": d, "showCorrectAnswer": True, "contents": tasks(look_alikes, banned, rng)}
                    for d in difficulties]
            if any(len(s["contents"]) < 2 for s in sets):
                raise ValueError(f"{design['id']}: fewer than two tasks")
            contents[design["id"]] = {"gameID": design["id"], "sets": sets}
            positions[design["id"]] = {"id": design["id"], "positions": [
                {"difficulty": d, "coordinates": [{"x": x, "y": y} for x, y in PLACES[answers_for(d)]]}
                for d in difficulties]}
    return list(contents.values()), list(positions.values())


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".part", "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    os.replace(path + ".part", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pairs-json", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--config", required=True, help="GameConfigurations in the packed assets")
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    with open(args.pairs_json, encoding="utf-8") as f:
        look_alikes = json.load(f)["lookAlikes"]
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = json.load(f)
    try:
        contents, positions = generate(catalogue, look_alikes, banned_words(args.source), args.seed)
    except ValueError as error:
        print(f"speedreading/generate.py: {error}", file=sys.stderr)
        sys.exit(1)
    write(os.path.join(args.config, "SpeedReadingDataFile.json"), contents)
    write(os.path.join(args.config, "SpeedReadingObjectPositions.json"), positions)


if __name__ == "__main__":
    main()
