#!/usr/bin/python3
"""Speaks a clip for every word through the shared speech tool; only new or changed words are spoken again.

The words the sentences use come last: the reading tool speaks those first, side by side with this step, so
each finds the other's clips in the cache instead of speaking them again."""
import argparse
import os
import re
import sys

from wordlist import read_words

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from narrator import VOICE, speak_changed  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    for option in ("--list", "--sentences", "--out", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    with open(args.sentences, encoding="utf-8") as f:
        in_sentences = set(re.findall(r"\w+", f.read().lower()))
    words = sorted(read_words(args.list), key=lambda w: w.word.lower() in in_sentences)
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.work, exist_ok=True)
    # The record keys clips by path; the folder may hold clips of others, which stay.
    clips = {os.path.join(args.out, w.word + ".ogg"): w.speech for w in words}
    spoken = speak_changed(VOICE, clips, os.path.join(args.work, "spoken-clips.json"))
    print(f"clips.py: {len(clips)} word clips, {spoken} spoken now")


if __name__ == "__main__":
    main()
