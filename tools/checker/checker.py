#!/usr/bin/python3
"""The content checker: runs every rule in rules/ over the packed assets and the sources, prints each
problem as "file: entry: message" and fails when there is one."""
import argparse
import ctypes
import ctypes.util
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


class Speller:
    """German spelling through libhunspell, plus the project's list of words the dictionary lacks."""

    def __init__(self, aff, dic, extra_words=()):
        name = ctypes.util.find_library("hunspell-1.7") or "libhunspell-1.7.so.0"
        self._lib = ctypes.CDLL(name)
        self._lib.Hunspell_create.restype = ctypes.c_void_p
        self._lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self._lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self._lib.Hunspell_add.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self._lib.Hunspell_destroy.argtypes = [ctypes.c_void_p]
        if not (os.path.exists(aff) and os.path.exists(dic)):
            raise FileNotFoundError(f"spelling dictionary {dic} is missing")
        self._handle = self._lib.Hunspell_create(aff.encode(), dic.encode())
        for word in extra_words:
            self._lib.Hunspell_add(self._handle, word.encode("utf-8"))
        self._cache = {}

    def correct(self, word):
        if word not in self._cache:
            self._cache[word] = self._lib.Hunspell_spell(self._handle, word.encode("utf-8")) != 0
        return self._cache[word]


class Context:
    """What the rules see: the two folders, JSON loading, asset look-up, spelling and the problem list."""

    def __init__(self, assets, source, speller):
        self.assets = assets
        self.source = source
        self.speller = speller
        self.problems = []

    def problem(self, file, entry, message):
        self.problems.append(f"{file}: {entry}: {message}")

    def asset_file(self, relative):
        return os.path.join(self.assets, relative)

    def load_json(self, relative, required=True):
        """The parsed asset, or None (with a problem when it is required) when it is missing or broken."""
        path = self.asset_file(relative)
        if not os.path.exists(path):
            if required:
                self.problem(relative, "(file)", "missing")
            return None
        try:
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        except (json.JSONDecodeError, UnicodeDecodeError) as error:
            self.problem(relative, "(file)", f"not valid JSON: {error}")
            return None

    def game_configurations(self, game_id):
        """(design id, difficulty id) of every design and difficulty the catalogue offers for a game."""
        catalogue = self.load_json("GameInfo/GameInfoList.json", required=False) or []
        for entry in catalogue if isinstance(catalogue, list) else []:
            if isinstance(entry, dict) and entry.get("id") == game_id:
                for design in entry.get("graphicDesigns", []):
                    for difficulty in entry.get("difficulties", []):
                        yield design.get("id"), difficulty.get("id")

    def resolves(self, path, extensions=None):
        """Whether an asset path without extension names a file, as the packed-asset loader finds it."""
        full = self.asset_file(path)
        folder, stem = os.path.split(full)
        if not os.path.isdir(folder):
            return False
        for name in os.listdir(folder):
            base, ext = os.path.splitext(name)
            if base == stem and ext and (extensions is None or ext.lower() in extensions):
                return True
        return os.path.isfile(full)

    def misspelled(self, text):
        """The words of a German text that the dictionary does not know."""
        words = []
        for raw in text.replace("–", " ").replace("-", " ").replace("/", " ").split():
            word = raw.strip(".,;:!?\"'()„“”»«…")
            if word and not any(ch.isdigit() for ch in word) and not self.speller.correct(word):
                words.append(word)
        return words


def load_rules(folder):
    rules = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py") and not name.startswith("_"):
            found = importlib.util.spec_from_file_location(f"rules_{name[:-3]}", os.path.join(folder, name))
            module = importlib.util.module_from_spec(found)
            found.loader.exec_module(module)
            rules.append((name[:-3], module.check))
    return rules


def read_word_list(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def project_speller(source, aff, dic):
    return Speller(aff, dic, read_word_list(os.path.join(source, "content", "words", "project-words.txt")))


def run(assets, source, speller, rules_dir=os.path.join(HERE, "rules")):
    context = Context(assets, source, speller)
    for _, check in load_rules(rules_dir):
        check(context)
    return context.problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True, help="the packed assets folder the build made")
    parser.add_argument("--source", required=True, help="the repository (for src/ and content/)")
    parser.add_argument("--aff", default="/usr/share/hunspell/de_DE.aff")
    parser.add_argument("--dic", default="/usr/share/hunspell/de_DE.dic")
    args = parser.parse_args()
    problems = run(args.assets, args.source, project_speller(args.source, args.aff, args.dic))
    for line in problems:
        print(line)
    if problems:
        print(f"content checker: {len(problems)} problem(s)")
        sys.exit(1)
    print("content checker: all content is in order")


if __name__ == "__main__":
    main()
