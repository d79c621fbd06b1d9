#!/usr/bin/env python3
"""Scans the logs of bookworm runs for a worm that read a banned word (or a letter three times in a row)
either way outside a task word read forwards.

The game logs every worm a child sees, head to tail, as `worm: LETTERS` when it appears and after each
closed gap; a run at `--log-level info` (e.g. with --autoplay) shows all of them. Prints each finding and
the counts; exits with 1 on a finding.

    scan_worm_log.py --source . --levels build/release/assets/GameConfigurations/Bookworm.json run*.log
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))

from readable_words import banned_words, letters  # noqa: E402

PREFIX = "worm: "


def task_words(levels_path):
    with open(levels_path, encoding="utf-8") as f:
        levels = json.load(f)["levels"]
    return {letters(word) for level in levels for configuration in level["configurations"]
            for worm in configuration["worms"] for word in worm["wordsToFind"]}


def inside_task_word(line, start, length, tasks):
    """Whether line[start:start + length] lies inside a task word the line shows, read forwards."""
    for word in tasks:
        at = line.find(word)
        while at >= 0:
            if at <= start and start + length <= at + len(word):
                return True
            at = line.find(word, at + 1)
    return False


def findings(line, banned, tasks):
    found = {word for start, word in banned.in_text(line) if not inside_task_word(line, start, len(word), tasks)}
    return sorted(found | {word for _, word in banned.in_text(line[::-1])})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--levels", required=True)
    parser.add_argument("logs", nargs="+")
    args = parser.parse_args()
    banned = banned_words(args.source)
    tasks = task_words(args.levels)
    lines = bad = 0
    for path in args.logs:
        with open(path, encoding="utf-8") as f:
            for entry in f:
                if PREFIX not in entry:
                    continue
                line = entry.split(PREFIX, 1)[1].strip()
                lines += 1
                hits = findings(line, banned, tasks)
                if hits:
                    bad += 1
                    print(f"{path}: {line}: {', '.join(hits)}")
    print(f"{lines} worm lines in {len(args.logs)} logs, {bad} reading a banned word")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
