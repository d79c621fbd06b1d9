"""Reads the flat word list that quillet_words writes for the picture and clip steps."""
from dataclasses import dataclass


@dataclass
class Word:
    word: str
    kind: str
    article: str
    picture: str
    speech: str
    syllables: list
    origin: str


def read_words(path):
    words = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            word, kind, article, picture, speech, syllables, origin = fields
            words.append(Word(word, kind, article, picture, speech, syllables.split("-"), origin))
    return words
