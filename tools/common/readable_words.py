"""What a child reads in a letter puzzle: the words no game may show, and the real words a puzzle must not
hide by accident.

A game that shows letters a child reads (a grid, a worm, a row of letters) lays its letters out on runs of
cells: a path is a sequence of cell indices into the puzzle's letters, read in its order. Generators use
`hits`, `task_word_allowed` and `inside_word` to refuse a layout; the content checker uses the same to fail
the build. A banned word may show only inside a task word read forwards (SAUBER, WAFFEL); a game that reads
both ways shows no task word whose reverse holds one (REGEN). Import this with tools/common on sys.path.
"""
import os
import unicodedata

BANNED_LIST = os.path.join("content", "lists", "banned-words.txt")
SHORT_WORDS_LIST = os.path.join("content", "lists", "short-words.txt")
WORD_TABLES = tuple(os.path.join("content", "words", f"{kind}.tsv") for kind in ("nouns", "verbs", "adjectives"))
# Real words shorter than this are not looked for: two letters side by side are in every puzzle.
MIN_REAL_WORD = 3
UMLAUTS = str.maketrans({"Ä": "AE", "Ö": "OE", "Ü": "UE"})
# A letter three times in a row reads as a shout or a sign (KKK, XXX): banned like a listed word.
REPEATED = 3
ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"


def letters(word):
    """The word as a puzzle writes it: composed, upper case (ß becomes SS), without blanks."""
    return unicodedata.normalize("NFC", word).upper().replace(" ", "")


def spellings(word):
    """Every way a puzzle can write the word: with its umlauts, and with them written out."""
    upper = letters(word)
    return {upper, upper.translate(UMLAUTS)}


def read_list(path):
    """The entries of a one-word-a-line list; '#' starts a comment line."""
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def read_table(path):
    """The rows of a word table of content/words, as dicts by the header's column names."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            columns = line.split("\t")
            if header is None:
                header = columns
                continue
            rows.append(dict(zip(header, columns)))
    return rows


def read_table_words(path):
    """The `word` column of a word table of content/words."""
    return [row["word"] for row in read_table(path)]


class WordSet:
    """Words in the form a puzzle writes them, looked up by the text a path reads."""

    def __init__(self, words, min_length=1):
        self.words = {s for w in words for s in spellings(w) if len(s) >= min_length}
        # Most paths can be ruled out by their two end letters and their length before they are read.
        self.ends = {(w[0], w[-1], len(w)) for w in self.words}
        self.lengths = {len(w) for w in self.words}

    def __contains__(self, text):
        return text in self.words

    def __len__(self):
        return len(self.words)

    def in_text(self, text):
        """Every word of the set lying in `text` read forwards, as (start, word); for letters a child sees in
        one run (a worm, a row of letters, a word placed in a grid). Read the reversed text for backwards."""
        reading = letters(text)
        found = []
        for length in sorted(self.lengths):
            for start in range(len(reading) - length + 1):
                if reading[start:start + length] in self.words:
                    found.append((start, reading[start:start + length]))
        return found


def banned_words(source):
    """The banned list's words and every letter three times in a row."""
    return WordSet(read_list(os.path.join(source, BANNED_LIST)) + [letter * REPEATED for letter in ALPHABET])


def task_word_allowed(word, banned, both_ways):
    """Whether a game may ask for the word: it is no banned word itself and, in a game that reads both ways,
    its reverse holds none. A banned word inside it read forwards is what the child reads as the task word."""
    upper = letters(word)
    return upper not in banned and not (both_ways and banned.in_text(upper[::-1]))


def reads_across(words):
    """The worm's words that also read across the join of two others lying side by side (filler runs may be
    empty, and the worm shows its words in any order): UNS + ERKLÄRT shows UNSER. A child drags them there
    and finds nothing. Pairs (word, the two words it reads across), each once."""
    found = []
    upper = [letters(w) for w in words]
    for i, first in enumerate(upper):
        for j, second in enumerate(upper):
            if i == j:
                continue
            joined = first + second
            for k, word in enumerate(upper):
                starts = range(max(0, len(first) - len(word) + 1), len(first))
                if any(joined.startswith(word, at) for at in starts):
                    found.append((words[k], (words[i], words[j])))
    return found


def inside_word(path, word_path):
    """Whether `path` runs along part of a placed word's cells in the word's own order: a piece of the word
    read forwards, where a banned word may show (SAU in SAUBER)."""
    n = len(path)
    return any(tuple(word_path[i:i + n]) == tuple(path) for i in range(len(word_path) - n + 1))


def real_words(source):
    """The app's words of every grade and the common short words, as a child would recognise them."""
    words = read_list(os.path.join(source, SHORT_WORDS_LIST))
    for table in WORD_TABLES:
        words.extend(read_table_words(os.path.join(source, table)))
    return WordSet(words, MIN_REAL_WORD)


def read_path(cells, path):
    return "".join(cells[i] for i in path)


def hits(cells, paths, words):
    """(path, text) for every path whose letters spell a word of `words`; `cells` are the puzzle's letters."""
    found = []
    ends = words.ends
    for path in paths:
        if (cells[path[0]], cells[path[-1]], len(path)) in ends:
            text = read_path(cells, path)
            if text in words:
                found.append((path, text))
    return found
