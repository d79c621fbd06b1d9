#!/usr/bin/python3
"""Speaks a clip for every word through the shared speech tool; only new or changed words are spoken again."""
import argparse
import json
import os
import sys

from wordlist import read_words

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from narrator import VOICE, speak_batch  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    for option in ("--list", "--out", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    words = read_words(args.list)
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.work, exist_ok=True)
    record_path = os.path.join(args.work, "spoken.json")
    spoken = {}
    if os.path.exists(record_path):
        with open(record_path, encoding="utf-8") as f:
            spoken = json.load(f)

    # What a clip was made from: the voice and the text; a change in either speaks it again.
    wanted = {w.word: " ".join(VOICE) + " | " + w.speech for w in words}
    texts = {w.word: w.speech for w in words}
    batch = [w for w, made_from in wanted.items()
             if spoken.get(w) != made_from or not os.path.exists(os.path.join(args.out, w + ".ogg"))]
    # Clips of words that left the lists go; the folder may hold clips of others, which stay.
    for word in set(spoken) - set(wanted):
        path = os.path.join(args.out, word + ".ogg")
        if os.path.exists(path):
            os.remove(path)

    speak_batch(VOICE, [(os.path.join(args.out, word + ".ogg"), texts[word]) for word in batch],
                os.path.join(args.work, "batch.tsv"))
    with open(record_path, "w", encoding="utf-8") as f:
        json.dump(wanted, f, ensure_ascii=False, indent=0)
    print(f"clips.py: {len(wanted)} word clips, {len(batch)} spoken now")


if __name__ == "__main__":
    main()
