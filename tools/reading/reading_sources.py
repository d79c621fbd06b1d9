"""Reads the hand-written reading sources in content/: sentences, letters, first sounds, word pairs and
look-alikes. Raises SourceError naming the file and line of a row the games could not use."""
import os
from dataclasses import dataclass

CLOSING_SIGNS = ".!?"
# A word starting with one of these does not show its first sound: V (Vogel, Vulkan), C (Clown), Ch (Chor,
# China), Y and Ph; a person decides it in first-sounds.tsv.
UNCLEAR_STARTS = ("Ch", "Ph", "C", "V", "Y")


class SourceError(Exception):
    pass


def rows(path, columns):
    """(line number, {column: value}) for each data row of a tab-separated source with a header line."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = None
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if header is None:
            header = fields
            missing = [c for c in columns if c not in header]
            if missing:
                raise SourceError(f"{os.path.basename(path)}:{number}: the header lacks {', '.join(missing)}")
            continue
        fields += [""] * (len(header) - len(fields))
        yield number, dict(zip(header, (value.strip() for value in fields)))


def clip_key(word):
    """One clip per word form: "Die" at the start of a sentence sounds like "die"."""
    return word.lower()


@dataclass
class Sentence:
    grade: int
    text: str
    words: list
    closing_sign: str
    speech: str


def read_sentences(path):
    sentences = []
    seen = set()
    for number, row in rows(path, ("grade", "sentence")):
        where = f"{os.path.basename(path)}:{number}"
        text = row["sentence"]
        if row["grade"] not in ("1", "2", "3", "4"):
            raise SourceError(f"{where}: grade {row['grade']!r} is not 1 to 4")
        if not text or text[-1] not in CLOSING_SIGNS:
            raise SourceError(f"{where}: {text!r} does not end with . ! or ?")
        if text in seen:
            raise SourceError(f"{where}: {text!r} is listed twice")
        seen.add(text)
        # Commas stay in the text the child reads; the pieces are the bare words.
        words = [w.strip(",;:") for w in text[:-1].split()]
        sentences.append(Sentence(int(row["grade"]), text, words, text[-1], row.get("speech", "")))
    return sentences


@dataclass
class Letter:
    upper: str
    lower: str
    sound: str
    similar_upper: list
    similar_lower: list
    different: list

    @property
    def is_single(self):
        return len(self.lower) == 1


def split_list(value):
    return [v.strip() for v in value.split(",") if v.strip()]


def read_letters(path):
    letters = []
    for number, row in rows(path, ("upper", "lower", "sound", "similarUpper", "similarLower", "different")):
        where = f"{os.path.basename(path)}:{number}"
        if not row["lower"] or not row["sound"].startswith("[["):
            raise SourceError(f"{where}: a letter needs its small form and its sound as [[phonemes]]")
        letters.append(Letter(row["upper"], row["lower"], row["sound"], split_list(row["similarUpper"]),
                              split_list(row["similarLower"]), split_list(row["different"])))
    return letters


def first_sounds(words, letters, overrides_path):
    """(word, letter value) for every word: the letter or letter group it is heard to start with."""
    values = {letter.upper or letter.lower for letter in letters}
    overrides = {}
    for number, row in rows(overrides_path, ("word", "sound")):
        if row["sound"] not in values:
            raise SourceError(f"{os.path.basename(overrides_path)}:{number}: {row['sound']!r} is not a letter value")
        overrides[row["word"]] = row["sound"]
    # Longest first, so Sch wins over S and St over S.
    by_length = sorted(values, key=len, reverse=True)
    result = []
    for record in words:
        word = record["word"]
        if word in overrides:
            result.append((word, overrides[word]))
            continue
        capital = word[0].upper() + word[1:]
        if capital.startswith(UNCLEAR_STARTS):
            raise SourceError(f"{os.path.basename(overrides_path)}: {word} needs its first sound (its first letters do not tell it)")
        result.append((word, next(v for v in by_length if capital.startswith(v))))
    return result


def word_card(record):
    return {"word": record["word"], "picture": record.get("picture", ""), "audio": record.get("audio", "")}


PAIR_KINDS = {"opposite": "opposites", "rhyme": "rhymes", "plural": "plurals"}


def read_pairs(path, words):
    """Opposites and rhymes join two listed words; a plural joins a listed noun and its plural form."""
    known = {w["word"]: w for w in words}
    pairs = {name: [] for name in PAIR_KINDS.values()}
    for number, row in rows(path, ("kind", "first", "second")):
        where = f"{os.path.basename(path)}:{number}"
        if row["kind"] not in PAIR_KINDS:
            raise SourceError(f"{where}: unknown kind {row['kind']!r} (opposite, rhyme, plural)")
        first, second = row["first"], row["second"]
        if first not in known:
            raise SourceError(f"{where}: {first} is not in the word lists")
        if row["kind"] == "plural":
            pairs["plurals"].append({"first": word_card(known[first]), "second": {"word": second}})
            continue
        if second not in known:
            raise SourceError(f"{where}: {second} is not in the word lists")
        pairs[PAIR_KINDS[row["kind"]]].append({"first": word_card(known[first]), "second": word_card(known[second])})
    return pairs


def read_look_alikes(path, words):
    """For speed reading: a listed word (it has a clip) and words that look like it; the first is right."""
    known = {w["word"]: w for w in words}
    result = []
    for number, row in rows(path, ("word", "lookAlikes")):
        where = f"{os.path.basename(path)}:{number}"
        if row["word"] not in known:
            raise SourceError(f"{where}: {row['word']} is not in the word lists")
        result.append({"audio": known[row["word"]]["audio"], "words": [row["word"], *split_list(row["lookAlikes"])]})
    return result


def read_word_speech(words_list):
    """The word lists' pronunciation overrides, by clip key, so a sentence word sounds like the word itself."""
    speech = {}
    with open(words_list, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 5 and fields[4] != fields[0]:
                speech[clip_key(fields[0])] = fields[4]
    return speech


def read_basic_vocabulary(path, words):
    """{word: [grades]} of the basic vocabulary; a word must be listed and suit the grade it is basic in."""
    grades_of = {w["word"]: w.get("grades", []) for w in words}
    basic = {}
    for number, row in rows(path, ("grade", "words")):
        where = f"{os.path.basename(path)}:{number}"
        grade = int(row["grade"]) if row["grade"] in ("1", "2", "3", "4") else None
        if grade is None:
            raise SourceError(f"{where}: grade {row['grade']!r} is not 1 to 4")
        for word in split_list(row["words"]):
            if grade not in grades_of.get(word, []):
                raise SourceError(f"{where}: {word} is not a grade-{grade} word of the word lists")
            basic.setdefault(word, []).append(grade)
    return basic


def syllable_pairs(words):
    """Two-syllable nouns with a picture, split into a left and a right syllable, per grade. "avoid" names the
    words that must not share a screen with it: its left syllable with their right one (or the other way
    round) spells a third listed word (Ha-se beside Ho-nig makes Hose), and a child joining those is right."""
    known = {w["word"].lower() for w in words}
    result = []
    for grade in (1, 2, 3, 4):
        pool = [w for w in words if grade in w.get("grades", []) and w.get("kind") == "noun" and w.get("picture")
                and len(w.get("syllables", [])) == 2]
        for w in pool:
            left, right = w["syllables"]
            avoid = [o["word"] for o in pool if o is not w and (
                {(left + o["syllables"][1]).lower(), (o["syllables"][0] + right).lower()}
                & (known - {w["word"].lower(), o["word"].lower()}) or o["syllables"][0] == left)]
            result.append({"grade": grade, "word": w["word"], "left": left, "right": right, "image": w["picture"],
                           "avoid": avoid})
    return result
