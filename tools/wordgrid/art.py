#!/usr/bin/env python3
"""Draws the word grid's art per theme as SVG and renders it with rsvg-convert.

Textures/WordGrid/Highlight.png, Band.png (a pill, nine-sliced, drawn through a found word's cells) and
Confetti.png (the burst of a completed grid), all white and tinted by the game; and, per theme, Textures/WordGrid/<Theme>/
Tile.png (a letter tile), Board.png (the grid's board, nine-sliced), Shield.png (the sign with the words)
and Particle.png (bubble, leaf, sparkle or star). One style with the rest of the art: rounded shapes,
soft gradients, the dark plum outline.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgart import svg, gradient, draw  # noqa: E402

OUTLINE = "#3d2c4f"
THEMES = {
    "Underwater": {"tile": ("#3f9be0", "#1d5fa8"), "board": ("#0f4c7a", "#0a3558"), "shield": ("#1b8a9c", "#0d5566"),
                   "rim": "#8fe3f0"},
    "Jungle": {"tile": ("#4fb56a", "#2a7a43"), "board": ("#8a5a32", "#5e3a1e"), "shield": ("#9a6436", "#6b4020"),
               "rim": "#f3c27a"},
    "Fantasy": {"tile": ("#9a6fe0", "#5e3aa8"), "board": ("#4a2f7a", "#2e1c52"), "shield": ("#7d3f9e", "#4f2370"),
                "rim": "#ffd36e"},
    "Space": {"tile": ("#4a62a8", "#263a73"), "board": ("#1c2550", "#101636"), "shield": ("#3a4566", "#222a44"),
              "rim": "#b8c6e8"},
}
BOARD_BORDER = 64
# The band's ends stay half circles however long it is stretched.
BAND_BORDER = 79




def highlight():
    return svg(160, 160, '<rect x="6" y="6" width="148" height="148" rx="34" fill="#ffffff"/>')


def band():
    return svg(160, 160, '<rect x="4" y="4" width="152" height="152" rx="76" fill="#ffffff"/>')


def confetti():
    return svg(64, 64, star(32, 32, 28, "#ffffff"))


def tile(c):
    top, bottom = c["tile"]
    return svg(160, 160,
               f'<rect x="6" y="10" width="148" height="144" rx="32" fill="{OUTLINE}" opacity="0.35"/>'
               f'<rect x="6" y="4" width="148" height="144" rx="32" fill="url(#g)" stroke="{OUTLINE}" stroke-width="5"/>'
               f'<ellipse cx="62" cy="34" rx="38" ry="14" fill="#ffffff" opacity="0.28"/>',
               gradient("g", top, bottom))


def board(c):
    top, bottom = c["board"]
    return svg(256, 256,
               f'<rect x="6" y="6" width="244" height="244" rx="60" fill="url(#g)" stroke="{OUTLINE}" stroke-width="8" opacity="0.92"/>'
               f'<rect x="20" y="20" width="216" height="216" rx="48" fill="none" stroke="{c["rim"]}" stroke-width="4" opacity="0.6"/>',
               gradient("g", top, bottom))


def decoration(theme, c):
    rim = c["rim"]
    if theme == "Underwater":
        bubbles = [(70, 690, 26), (112, 650, 14), (530, 700, 22), (500, 662, 11), (548, 95, 18), (60, 110, 12)]
        return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.18" stroke="#ffffff" '
                       f'stroke-width="4" stroke-opacity="0.7"/>' for x, y, r in bubbles)
    if theme == "Jungle":
        leaves = [(60, 70, -35), (540, 70, 35), (70, 700, 30), (530, 700, -30)]
        return "".join(f'<g transform="translate({x} {y}) rotate({a})"><ellipse rx="58" ry="24" fill="#4caf50" '
                       f'stroke="{OUTLINE}" stroke-width="5"/><path d="M-50 0 L50 0" stroke="#2e7d32" stroke-width="4"/></g>'
                       for x, y, a in leaves)
    if theme == "Fantasy":
        stars = [(64, 76, 26), (536, 76, 26), (80, 690, 18), (520, 690, 18), (300, 716, 14)]
        return "".join(star(x, y, r, rim) for x, y, r in stars)
    rivets = [(46, 46), (554, 46), (46, 714), (554, 714)]
    planet = (f'<circle cx="520" cy="660" r="40" fill="#ff9f5a" stroke="{OUTLINE}" stroke-width="5"/>'
              f'<ellipse cx="520" cy="660" rx="66" ry="16" fill="none" stroke="{rim}" stroke-width="6"/>')
    return "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{rim}" stroke="{OUTLINE}" stroke-width="4"/>'
                   for x, y in rivets) + planet + star(80, 680, 16, "#ffe27a")


def star(x, y, r, colour, points=5):
    import math
    coords = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / points * i - math.pi / 2
        coords.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return f'<polygon points="{" ".join(coords)}" fill="{colour}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'


def shield(theme, c):
    top, bottom = c["shield"]
    return svg(600, 760,
               f'<rect x="14" y="22" width="572" height="728" rx="70" fill="{OUTLINE}" opacity="0.35"/>'
               f'<rect x="14" y="10" width="572" height="728" rx="70" fill="url(#g)" stroke="{OUTLINE}" stroke-width="10"/>'
               f'<rect x="34" y="30" width="532" height="688" rx="54" fill="none" stroke="{c["rim"]}" stroke-width="5" opacity="0.8"/>'
               f'<rect x="70" y="86" width="460" height="86" rx="40" fill="#000000" opacity="0.18"/>'
               + decoration(theme, c),
               gradient("g", top, bottom))


def particle(theme):
    if theme == "Underwater":
        body = ('<circle cx="32" cy="32" r="26" fill="#ffffff" fill-opacity="0.2" stroke="#ffffff" stroke-width="4"/>'
                '<ellipse cx="23" cy="22" rx="8" ry="5" fill="#ffffff" opacity="0.85"/>')
    elif theme == "Jungle":
        body = (f'<g transform="rotate(-30 32 32)"><ellipse cx="32" cy="32" rx="26" ry="12" fill="#7bd35a" '
                f'stroke="{OUTLINE}" stroke-width="3"/><path d="M8 32 L56 32" stroke="#3f8f2a" stroke-width="3"/></g>')
    elif theme == "Fantasy":
        body = star(32, 32, 28, "#ffb3e6", points=4)
    else:
        body = star(32, 32, 28, "#ffe27a")
    return svg(64, 64, body)



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="Textures/WordGrid in the packed assets")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    draw(highlight(), os.path.join(args.work, "Highlight.svg"), os.path.join(args.out, "Highlight.png"), 160, 160)
    draw(band(), os.path.join(args.work, "Band.svg"), os.path.join(args.out, "Band.png"), 160, 160)
    with open(os.path.join(args.out, "Band.sprite.json"), "w", encoding="utf-8") as f:
        json.dump({"border": {"left": BAND_BORDER, "top": BAND_BORDER, "right": BAND_BORDER, "bottom": BAND_BORDER}}, f)
    draw(confetti(), os.path.join(args.work, "Confetti.svg"), os.path.join(args.out, "Confetti.png"), 64, 64)
    for theme, colours in THEMES.items():
        out = os.path.join(args.out, theme)
        work = os.path.join(args.work, theme)
        draw(tile(colours), os.path.join(work, "Tile.svg"), os.path.join(out, "Tile.png"), 160, 160)
        draw(board(colours), os.path.join(work, "Board.svg"), os.path.join(out, "Board.png"), 256, 256)
        border = {"border": {"left": BOARD_BORDER, "top": BOARD_BORDER, "right": BOARD_BORDER, "bottom": BOARD_BORDER}}
        with open(os.path.join(out, "Board.sprite.json"), "w", encoding="utf-8") as f:
            json.dump(border, f)
        draw(shield(theme, colours), os.path.join(work, "Shield.svg"), os.path.join(out, "Shield.png"), 600, 760)
        draw(particle(theme), os.path.join(work, "Particle.svg"), os.path.join(out, "Particle.png"), 64, 64)


if __name__ == "__main__":
    main()
