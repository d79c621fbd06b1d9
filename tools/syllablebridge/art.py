#!/usr/bin/env python3
"""Draws the syllable bridge's art per theme as SVG and renders it with rsvg-convert.

Per theme, under Textures/SyllableBridge/<Theme>/: Bridge.png (two banks and the bridge between them that
the character crosses on a right answer), Frame.png (the sign on the bridge holding the word's picture),
Tile.png (the card a syllable symbol sits on), Bubble.png (what rises from a right tile) and Character.png
(the theme's friend from content/art/characters). Shared: Plate.png (nine-sliced, behind the clapped
syllables) and Syllables_<k>.png, k syllable arcs with a clap dot
over each, as children learn to mark syllables under a word. One style with the rest of the art: rounded
shapes, soft gradients, the dark plum outline.
"""
import argparse
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from svgpng import render  # noqa: E402

OUTLINE = "#3d2c4f"
CHARACTERS = os.path.join(HERE, "..", "..", "content", "art", "characters")
MAX_SYLLABLES = 5
# The plate's ends stay half circles however long it is stretched.
PLATE_BORDER = 79
THEMES = {
    "Underwater": {"bank": ("#f2d59b", "#c99a5b"), "top": "#ff8a80", "deck": ("#ff9e7a", "#d9624a"),
                   "rail": "#ffd0a8", "card": ("#e8fbff", "#bfeaf5"), "rim": "#1d6fa8", "frame": ("#2b9fc7", "#16628a"),
                   "character": "crab"},
    "Jungle": {"bank": ("#8a5a32", "#5e3a1e"), "top": "#5cbf4a", "deck": ("#c98a4b", "#8f5a2a"),
               "rail": "#e3b77a", "card": ("#fffbe8", "#f1e2b3"), "rim": "#2a7a43", "frame": ("#4fb56a", "#2a7a43"),
               "character": "monkey"},
    "Fantasy": {"bank": ("#8e6fcf", "#5a3f99"), "top": "#f3b6ff", "deck": ("#ffd36e", "#e59a3a"),
                "rail": "#fff0b3", "card": ("#fff5fd", "#f1d9f7"), "rim": "#7d3f9e", "frame": ("#9a6fe0", "#5e3aa8"),
                "character": "unicorn"},
}


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>\n')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def bank(x, flip, c):
    """A rounded cliff 360 wide whose top the bridge rests on, at y 200."""
    path = "M0,200 C40,180 300,176 360,196 L360,420 L0,420 Z" if not flip else "M0,196 C60,176 320,180 360,200 L360,420 L0,420 Z"
    return (f'<g transform="translate({x} 0)"><path d="{path}" fill="url(#bank)" stroke="{OUTLINE}" stroke-width="8"/>'
            f'<path d="M6,204 C60,186 300,184 354,204" fill="none" stroke="{c["top"]}" stroke-width="22" stroke-linecap="round"/>'
            f'<circle cx="{120 if not flip else 240}" cy="300" r="18" fill="#000000" opacity="0.12"/>'
            f'<circle cx="{220 if not flip else 140}" cy="360" r="12" fill="#000000" opacity="0.12"/></g>')


def planks(c, x0, x1, sag):
    """The deck: planks along a gentle sag from x0 to x1, with a rail on top."""
    parts = []
    count = 22
    for i in range(count):
        t0, t1 = i / count, (i + 0.86) / count
        xa, xb = x0 + (x1 - x0) * t0, x0 + (x1 - x0) * t1
        ya = 200 + sag * 4 * t0 * (1 - t0)
        yb = 200 + sag * 4 * t1 * (1 - t1)
        parts.append(f'<path d="M{xa:.1f},{ya - 14:.1f} L{xb:.1f},{yb - 14:.1f} L{xb:.1f},{yb + 18:.1f} '
                     f'L{xa:.1f},{ya + 18:.1f} Z" fill="url(#deck)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    mid = (x0 + x1) / 2
    rail = (f'<path d="M{x0},{118} Q{mid},{118 + sag * 2} {x1},{118}" fill="none" stroke="{OUTLINE}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M{x0},{118} Q{mid},{118 + sag * 2} {x1},{118}" fill="none" stroke="{c["rail"]}" stroke-width="8" stroke-linecap="round"/>')
    posts = "".join(
        f'<path d="M{x0 + (x1 - x0) * t:.1f},{118 + sag * 4 * t * (1 - t) * 0.5:.1f} L{x0 + (x1 - x0) * t:.1f},{190 + sag * 4 * t * (1 - t):.1f}" '
        f'stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>' for t in (0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875))
    ends = "".join(f'<rect x="{x - 14}" y="92" width="28" height="118" rx="10" fill="{c["rail"]}" stroke="{OUTLINE}" stroke-width="6"/>'
                   for x in (x0, x1))
    return posts + rail + "".join(parts) + ends


def bridge(theme, c):
    decoration = {
        "Underwater": '<path d="M70,200 C50,150 90,130 70,80 M100,200 C120,160 90,140 110,100" fill="none" stroke="#4caf7a" stroke-width="14" stroke-linecap="round"/>'
                      '<path d="M1540,200 C1560,150 1520,130 1540,80" fill="none" stroke="#4caf7a" stroke-width="14" stroke-linecap="round"/>'
                      f'<circle cx="1480" cy="60" r="16" fill="#ffffff" fill-opacity="0.2" stroke="#ffffff" stroke-width="4"/>',
        "Jungle": f'<g transform="translate(80 160) rotate(-30)"><ellipse rx="60" ry="24" fill="#4caf50" stroke="{OUTLINE}" stroke-width="5"/></g>'
                  f'<g transform="translate(1520 160) rotate(30)"><ellipse rx="60" ry="24" fill="#4caf50" stroke="{OUTLINE}" stroke-width="5"/></g>'
                  f'<g transform="translate(130 176) rotate(20)"><ellipse rx="44" ry="18" fill="#66bb6a" stroke="{OUTLINE}" stroke-width="5"/></g>',
        "Fantasy": f'<path d="M80,196 L100,120 L120,196 Z" fill="#b3e5fc" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
                   f'<path d="M1500,196 L1525,110 L1550,196 Z" fill="#f8bbd0" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
                   f'<circle cx="150" cy="182" r="14" fill="#ffd36e" stroke="{OUTLINE}" stroke-width="4"/>',
    }[theme]
    defs = gradient("bank", *c["bank"]) + gradient("deck", *c["deck"])
    body = planks(c, 330, 1270, 70) + bank(0, False, c) + bank(1240, True, c) + decoration
    return svg(1600, 420, body, defs)


def frame(c):
    top, bottom = c["frame"]
    return svg(440, 440,
               f'<rect x="14" y="26" width="412" height="404" rx="64" fill="{OUTLINE}" opacity="0.3"/>'
               f'<rect x="14" y="14" width="412" height="404" rx="64" fill="url(#f)" stroke="{OUTLINE}" stroke-width="10"/>'
               f'<rect x="42" y="42" width="356" height="348" rx="44" fill="#fffaf0" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<ellipse cx="130" cy="30" rx="70" ry="8" fill="#ffffff" opacity="0.35"/>',
               gradient("f", top, bottom))


def tile(c):
    top, bottom = c["card"]
    return svg(240, 240,
               f'<rect x="10" y="18" width="220" height="214" rx="44" fill="{OUTLINE}" opacity="0.3"/>'
               f'<rect x="10" y="8" width="220" height="214" rx="44" fill="url(#t)" stroke="{OUTLINE}" stroke-width="8"/>'
               f'<rect x="24" y="22" width="192" height="186" rx="34" fill="none" stroke="{c["rim"]}" stroke-width="6" opacity="0.7"/>'
               f'<ellipse cx="86" cy="34" rx="50" ry="10" fill="#ffffff" opacity="0.7"/>',
               gradient("t", top, bottom))


def syllables(count):
    """`count` arcs side by side, each with the dot of its clap above; fits a 200 x 120 box at any count."""
    gap = 200 / count
    width = min(gap * 0.8, 56)
    parts = []
    for i in range(count):
        cx = gap * (i + 0.5)
        parts.append(f'<path d="M{cx - width / 2:.1f},60 Q{cx:.1f},{104} {cx + width / 2:.1f},60" fill="none" '
                     f'stroke="{OUTLINE}" stroke-width="11" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{cx:.1f}" cy="30" r="{min(width * 0.26, 13):.1f}" fill="#ff7a45" stroke="{OUTLINE}" stroke-width="5"/>')
    return svg(200, 120, "".join(parts))


def plate():
    """A white pill, nine-sliced and tinted by the game, behind the clapped syllables."""
    return svg(160, 160, '<rect x="4" y="4" width="152" height="152" rx="76" fill="#ffffff"/>')


def bubble(theme):
    if theme == "Jungle":
        body = (f'<g transform="rotate(-30 32 32)"><ellipse cx="32" cy="32" rx="26" ry="12" fill="#7bd35a" '
                f'stroke="{OUTLINE}" stroke-width="3"/></g>')
    elif theme == "Fantasy":
        body = f'<circle cx="32" cy="32" r="22" fill="#ffe27a" stroke="{OUTLINE}" stroke-width="3"/><circle cx="25" cy="25" r="7" fill="#ffffff" opacity="0.8"/>'
    else:
        body = ('<circle cx="32" cy="32" r="26" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="4"/>'
                '<ellipse cx="23" cy="22" rx="8" ry="5" fill="#ffffff" opacity="0.85"/>')
    return svg(64, 64, body)


def draw(svg_text, work, out, width, height):
    os.makedirs(os.path.dirname(work), exist_ok=True)
    with open(work, "w", encoding="utf-8") as f:
        f.write(svg_text)
    render(work, out, width, height)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="Textures/SyllableBridge in the packed assets")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    for count in range(1, MAX_SYLLABLES + 1):
        draw(syllables(count), os.path.join(args.work, f"Syllables_{count}.svg"),
             os.path.join(args.out, f"Syllables_{count}.png"), 400, 240)
    draw(plate(), os.path.join(args.work, "Plate.svg"), os.path.join(args.out, "Plate.png"), 160, 160)
    with open(os.path.join(args.out, "Plate.sprite.json"), "w", encoding="utf-8") as f:
        json.dump({"border": {"left": PLATE_BORDER, "top": PLATE_BORDER, "right": PLATE_BORDER, "bottom": PLATE_BORDER}}, f)
    for theme, colours in THEMES.items():
        out = os.path.join(args.out, theme)
        work = os.path.join(args.work, theme)
        draw(bridge(theme, colours), os.path.join(work, "Bridge.svg"), os.path.join(out, "Bridge.png"), 1600, 420)
        draw(frame(colours), os.path.join(work, "Frame.svg"), os.path.join(out, "Frame.png"), 440, 440)
        draw(tile(colours), os.path.join(work, "Tile.svg"), os.path.join(out, "Tile.png"), 240, 240)
        draw(bubble(theme), os.path.join(work, "Bubble.svg"), os.path.join(out, "Bubble.png"), 64, 64)
        character = os.path.join(work, "Character.svg")
        shutil.copyfile(os.path.join(CHARACTERS, colours["character"] + ".svg"), character)
        render(character, os.path.join(out, "Character.png"), 256, 256)


if __name__ == "__main__":
    main()
