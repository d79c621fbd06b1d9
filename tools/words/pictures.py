#!/usr/bin/python3
"""Renders the word pictures from the emoji artwork and pages of a contact sheet to review them."""
import argparse
import base64
import html
import json
import os
import shutil
import sys

from wordlist import read_words

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgpng import render  # noqa: E402

SIZE = 256
SHEET_COLUMNS = 8
SHEET_ROWS = 6
CELL_W = 200
CELL_H = 250
LICENCE_NAME = "LICENSE-noto-emoji.txt"
# The picture column's value for a picture drawn for the project (content/words/pictures/<word>.svg).
DRAWN = "drawn"


def load_icons(icons_path, chars_path):
    with open(icons_path, encoding="utf-8") as f:
        data = json.load(f)
    with open(chars_path, encoding="utf-8") as f:
        chars = json.load(f)
    return data, chars


def icon_svg(data, name):
    """The icon as a stand-alone SVG document, aliases resolved."""
    icons, aliases = data["icons"], data.get("aliases", {})
    hflip = False
    while name in aliases:
        alias = aliases[name]
        if alias.get("rotate") or alias.get("vFlip"):
            raise ValueError(f"alias {name} is rotated or flipped vertically")
        hflip ^= bool(alias.get("hFlip"))
        name = alias["parent"]
    icon = icons[name]
    width = icon.get("width", data.get("width", 16))
    height = icon.get("height", data.get("height", 16))
    left, top = icon.get("left", 0), icon.get("top", 0)
    body = icon["body"]
    if hflip:
        body = f'<g transform="translate({2 * left + width} 0) scale(-1 1)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{SIZE}" height="{SIZE}" viewBox="{left} {top} {width} {height}">{body}</svg>\n')


def lookup(chars, code):
    for key in (code, code.replace("-fe0f", ""), code + "-fe0f"):
        if key in chars:
            return chars[key]
    return None


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def fitted(text, size):
    """A font size at which the text fits the cell (Andika letters are about half as wide as high)."""
    return min(size, int((CELL_W - 16) / (0.5 * max(len(text), 1))))


def contact_sheet(words, pictures_dir, sheet_dir):
    os.makedirs(sheet_dir, exist_ok=True)
    per_page = SHEET_COLUMNS * SHEET_ROWS
    pages = [words[i:i + per_page] for i in range(0, len(words), per_page)]
    for old in os.listdir(sheet_dir):
        if old.startswith("words-"):
            os.remove(os.path.join(sheet_dir, old))
    for number, page in enumerate(pages, 1):
        width, height = SHEET_COLUMNS * CELL_W, SHEET_ROWS * CELL_H
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                 f'width="{width}" height="{height}"><rect width="100%" height="100%" fill="#fffaf0"/>']
        for index, w in enumerate(page):
            x, y = (index % SHEET_COLUMNS) * CELL_W, (index // SHEET_COLUMNS) * CELL_H
            parts.append(f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="12" '
                         f'fill="#ffffff" stroke="#e0d0b0"/>')
            if w.picture:
                with open(os.path.join(pictures_dir, w.word + ".png"), "rb") as f:
                    encoded = base64.b64encode(f.read()).decode("ascii")
                parts.append(f'<image x="{x + 30}" y="{y + 12}" width="140" height="140" '
                             f'xlink:href="data:image/png;base64,{encoded}"/>')
            label = (w.article + " " if w.article else "") + w.word
            parts.append(f'<text x="{x + CELL_W / 2}" y="{y + 180}" font-family="Andika" font-size="{fitted(label, 22)}" '
                         f'text-anchor="middle" fill="#202020">{html.escape(label)}</text>')
            split = " · ".join(w.syllables)
            parts.append(f'<text x="{x + CELL_W / 2}" y="{y + 210}" font-family="Andika" font-size="{fitted(split, 20)}" '
                         f'text-anchor="middle" fill="#b03020">{html.escape(split)}</text>')
            parts.append(f'<text x="{x + CELL_W / 2}" y="{y + 234}" font-family="Andika" font-size="13" '
                         f'text-anchor="middle" fill="#808080">{html.escape(w.picture or w.kind)}</text>')
        parts.append("</svg>\n")
        svg = os.path.join(sheet_dir, f"words-{number:02d}.svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write("".join(parts))
        render(svg, svg[:-4] + ".png")
        os.remove(svg)
    print(f"pictures.py: contact sheet in {len(pages)} pages under {sheet_dir}")


def main():
    parser = argparse.ArgumentParser()
    for option in ("--list", "--icons", "--chars", "--drawn", "--out", "--work", "--licence", "--sheet"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    words = read_words(args.list)
    data, chars = load_icons(args.icons, args.chars)
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.work, exist_ok=True)

    errors, jobs, wanted = [], [], set()
    for w in words:
        if not w.picture:
            continue
        if w.picture == DRAWN:
            drawn = os.path.join(args.drawn, w.word + ".svg")
            if not os.path.exists(drawn):
                errors.append(f"{w.origin}: {w.word}: its drawn picture {drawn} is missing")
                continue
            with open(drawn, encoding="utf-8") as f:
                document = f.read()
        else:
            name = lookup(chars, w.picture)
            if name is None:
                errors.append(f"{w.origin}: {w.word}: picture {w.picture} is not in the emoji set")
                continue
            document = icon_svg(data, name)
        svg = os.path.join(args.work, w.word + ".svg")
        png = os.path.join(args.out, w.word + ".png")
        wanted.add(w.word + ".png")
        changed = write_if_changed(svg, document)
        if changed or not os.path.exists(png) or os.path.getmtime(png) < os.path.getmtime(svg):
            jobs.append((svg, png))
    if errors:
        print("\n".join(errors), file=sys.stderr)
        sys.exit(1)

    # Pictures of words that left the lists go; others' pictures in the same folder stay.
    made_path = os.path.join(args.work, "made.json")
    if os.path.exists(made_path):
        with open(made_path, encoding="utf-8") as f:
            for old in set(json.load(f)) - wanted:
                if os.path.exists(os.path.join(args.out, old)):
                    os.remove(os.path.join(args.out, old))
    with open(made_path, "w", encoding="utf-8") as f:
        json.dump(sorted(wanted), f, ensure_ascii=False, indent=0)
    # One picture at a time: the build counts this step as one job.
    for svg, png in jobs:
        render(svg, png, SIZE, SIZE)
    with open(os.path.join(args.out, LICENCE_NAME), "w", encoding="utf-8") as f:
        f.write("The word pictures in this folder are rendered from the Noto Emoji artwork\n"
                "(npm package @iconify-json/noto), Copyright Google Inc., licensed under the\n"
                "Apache License, Version 2.0, whose text follows.\n\n")
        with open(args.licence, encoding="utf-8") as licence:
            shutil.copyfileobj(licence, f)
    print(f"pictures.py: {len(wanted)} pictures, {len(jobs)} rendered now")
    contact_sheet(words, args.out, args.sheet)


if __name__ == "__main__":
    main()
