#!/usr/bin/python3
"""Speaks a clip for every word through the shared speech tool; only new or changed words are spoken again."""
import argparse
import os
import sys

from wordlist import read_words

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from narrator import VOICE, speak_changed  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    for option in ("--list", "--out", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    words = read_words(args.list)
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.work, exist_ok=True)
    # The record keys clips by path; the folder may hold clips of others, which stay.
    clips = {os.path.join(args.out, w.word + ".ogg"): w.speech for w in words}
    spoken = speak_changed(VOICE, clips, os.path.join(args.work, "spoken-clips.json"))
    print(f"clips.py: {len(clips)} word clips, {spoken} spoken now")


if __name__ == "__main__":
    main()
