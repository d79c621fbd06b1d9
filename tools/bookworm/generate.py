#!/usr/bin/env python3
"""Generates the bookworm's level data from the app's words and graded sentences, deterministically from a seed.

For every bookworm entry of the catalogue and every difficulty it offers: worms of grade-appropriate words
with a clip each (grade 1 short nouns; longer ones later), and from grade 2 on also sentence worms, whose
words are found in sentence order (none whose words also read across two others side by side). No worm holds more than 7 words (a worm has eight filler runs and uses
one more than it has words). No task word is a banned word or reads one backwards (a banned word inside it
read forwards is the word the child reads: SAUBER), and none has ß, which has no capital a child knows. The game draws the filler letters itself; the list of words they must never
spell along a worm (the banned words and the real words a child would read) is written beside the levels.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "checker"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

from checker import project_speller  # noqa: E402
import puzzle_content  # noqa: E402
from readable_words import reads_across, task_word_allowed  # noqa: E402

MAX_WORDS = 7
WORD_WORMS = 30
SENTENCE_WORMS = 20
# Per grade and difficulty: words per worm and their length in letters.
SHAPES = {
    (1, 1): (3, 2, 4), (1, 2): (4, 2, 5),
    (2, 1): (3, 3, 5), (2, 2): (4, 3, 6),
    (3, 1): (4, 4, 7), (3, 2): (5, 4, 8),
    (4, 1): (4, 5, 9), (4, 2): (5, 5, 10),
}
FIRST_SENTENCE_GRADE = 2


def showable(word, banned):
    upper = word.upper()
    return ("ß" not in word and upper.isalpha() and len(upper) == len(word)
            and task_word_allowed(upper, banned, both_ways=True))


def word_worms(words, count, size, rng):
    """`count` worms of `size` different words, the least used words first."""
    uses = {w: 0 for w in words}
    worms = []
    seen = set()
    for _ in range(count * 20):
        if len(worms) == count:
            break
        order = list(words)
        rng.shuffle(order)
        order.sort(key=lambda w: uses[w])
        chosen = []
        for word in order:
            # Words inside one another would make a find ambiguous.
            if not any(word.upper() in w.upper() or w.upper() in word.upper() for w in chosen):
                chosen.append(word)
            if len(chosen) == size:
                break
        if len(chosen) < size or frozenset(chosen) in seen:
            continue
        seen.add(frozenset(chosen))
        for word in chosen:
            uses[word] += 1
        worms.append({"wordsToFind": chosen, "isSentence": False, "closingSign": ""})
    if len(worms) < count:
        sys.exit(f"generate.py: only {len(worms)} worms of {size} words")
    return worms


def sentence_worms(sentences, grade, count, banned, rng):
    fitting = [s for s in sentences if s["grade"] == grade and 2 <= len(s["words"]) <= MAX_WORDS
               and all(showable(w, banned) for w in s["words"])
               and len({w.upper() for w in s["words"]}) == len(s["words"]) and not reads_across(s["words"])]
    rng.shuffle(fitting)
    return [{"wordsToFind": s["words"], "isSentence": True, "closingSign": s.get("closingSign", "")}
            for s in fitting[:count]]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--words", required=True, help="GameConfigurations/Words.json")
    parser.add_argument("--sentences", required=True, help="GameConfigurations/Sentences.json")
    parser.add_argument("--hidden-out", required=True)
    puzzle_content.add_arguments(parser)
    args = parser.parse_args()

    speller = project_speller(args.source, args.aff, args.dic)
    sources = puzzle_content.Sources(args)
    banned, real = sources.banned, sources.real
    with open(args.words, encoding="utf-8") as f:
        words = [w for w in json.load(f) if w.get("kind") == "noun" and w.get("audio")]
    with open(args.sentences, encoding="utf-8") as f:
        sentences = json.load(f)

    levels = []
    for design_id, grade, difficulties in sources.designs("Game_Bookworm"):
        configurations = []
        for difficulty in difficulties:
            size, low, high = SHAPES[(grade, difficulty)]
            pool = sorted({w["word"] for w in words if grade in w.get("grades", [])
                           and low <= len(w["word"]) <= high and showable(w["word"], banned)})
            for word in pool:
                if not speller.correct(word):
                    sys.exit(f"generate.py: {word} is not spelled right")
            rng = random.Random(f"{args.seed}:{design_id}:{difficulty}")
            worms = word_worms(pool, WORD_WORMS, size, rng)
            if grade >= FIRST_SENTENCE_GRADE:
                worms += sentence_worms(sentences, grade, SENTENCE_WORMS, banned, rng)
            rng.shuffle(worms)
            configurations.append({"difficulty": difficulty, "worms": worms})
        levels.append({"theme": design_id, "configurations": configurations})

    puzzle_content.write_levels(args.out, levels)
    with open(args.hidden_out, "w", encoding="utf-8") as f:
        # The banned words (a letter three times in a row among them) also must not show once found words have
        # left the worm and its gaps closed.
        json.dump({"words": sorted(banned.words | real.words), "banned": sorted(banned.words)}, f,
                  ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
