#!/usr/bin/env python3
"""Draws the memory cards: per theme a back with the theme's motif and a front the words and pictures lie
on, and the sparkle a found pair flies off with."""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))

from svgpng import render  # noqa: E402

OUTLINE = "#2b2140"
WIDTH, HEIGHT = 240, 300
THEMES = {
    "Underwater": {"back": ("#3fb6e8", "#1a5fa6"), "rim": "#bff3ff", "front": "#f4fbff", "motif": "#ffd166"},
    "Jungle": {"back": ("#5cc26b", "#246b3a"), "rim": "#ffe08a", "front": "#fffbea", "motif": "#ff9f43"},
    "Fantasy": {"back": ("#b27cf0", "#5a2fa6"), "rim": "#ffd36e", "front": "#fff6fd", "motif": "#ffe27a"},
    "Space": {"back": ("#4d5fb8", "#1b2357"), "rim": "#c5d3ff", "front": "#f5f7ff", "motif": "#ff9f5a"},
}


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}"><defs>{defs}</defs>{body}</svg>\n')


def star(x, y, r, colour, points=5, inner=0.45):
    coords = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        angle = math.pi / points * i - math.pi / 2
        coords.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return (f'<polygon points="{" ".join(coords)}" fill="{colour}" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linejoin="round"/>')


def motif(theme, c):
    m = c["motif"]
    if theme == "Underwater":
        # A shell in the middle, bubbles rising round it.
        ribs = "".join(f'<path d="M120 190 L{120 + 52 * math.cos(a):.1f} {150 - 52 * math.sin(a):.1f}" '
                       f'stroke="{OUTLINE}" stroke-width="4"/>'
                       for a in (math.radians(d) for d in (30, 60, 90, 120, 150)))
        bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" '
                          f'stroke-width="3"/>' for x, y, r in ((62, 70, 14), (178, 82, 10), (70, 236, 9), (184, 230, 15)))
        return (f'<path d="M64 168 A58 58 0 0 1 176 168 L120 196 Z" fill="{m}" stroke="{OUTLINE}" stroke-width="5" '
                f'stroke-linejoin="round"/>' + ribs + bubbles)
    if theme == "Jungle":
        leaves = "".join(f'<g transform="translate(120 150) rotate({a})"><ellipse cx="0" cy="-46" rx="22" ry="48" '
                         f'fill="#8fdc5a" stroke="{OUTLINE}" stroke-width="4"/><path d="M0 -90 L0 -4" stroke="#2e7d32" '
                         f'stroke-width="3"/></g>' for a in (-60, 0, 60))
        return leaves + f'<circle cx="120" cy="152" r="20" fill="{m}" stroke="{OUTLINE}" stroke-width="4"/>'
    if theme == "Fantasy":
        small = "".join(star(x, y, 12, "#ffffff", 4) for x, y in ((60, 72), (182, 90), (66, 232), (176, 226)))
        return star(120, 152, 56, m) + small
    ring = f'<ellipse cx="120" cy="152" rx="80" ry="20" fill="none" stroke="{c["rim"]}" stroke-width="8"/>'
    return (f'<circle cx="120" cy="152" r="44" fill="{m}" stroke="{OUTLINE}" stroke-width="5"/>' + ring
            + star(58, 66, 12, "#ffe27a") + star(186, 238, 10, "#ffe27a") + star(190, 74, 7, "#ffffff"))


def back(theme, c):
    top, bottom = c["back"]
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return svg(f'<rect x="8" y="14" width="224" height="280" rx="30" fill="{OUTLINE}" opacity="0.35"/>'
               f'<rect x="8" y="6" width="224" height="280" rx="30" fill="url(#g)" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<rect x="22" y="20" width="196" height="252" rx="20" fill="none" stroke="{c["rim"]}" '
               f'stroke-width="4" stroke-dasharray="14 8"/>' + motif(theme, c), defs)


def front(c):
    return svg(f'<rect x="8" y="14" width="224" height="280" rx="30" fill="{OUTLINE}" opacity="0.35"/>'
               f'<rect x="8" y="6" width="224" height="280" rx="30" fill="{c["front"]}" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<rect x="20" y="18" width="200" height="256" rx="20" fill="none" stroke="{c["back"][0]}" stroke-width="5"/>')


def sparkle():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
            + star(32, 32, 28, "#ffffff", 4, 0.3) + '</svg>\n')


def draw(text, work, out, width, height):
    os.makedirs(os.path.dirname(work), exist_ok=True)
    with open(work, "w", encoding="utf-8") as f:
        f.write(text)
    render(work, out, width, height)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="Textures/Memory in the packed assets")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    draw(sparkle(), os.path.join(args.work, "Sparkle.svg"), os.path.join(args.out, "Sparkle.png"), 64, 64)
    for theme, colours in THEMES.items():
        for name, text in (("CardBack", back(theme, colours)), ("CardFront", front(colours))):
            draw(text, os.path.join(args.work, theme, name + ".svg"), os.path.join(args.out, theme, name + ".png"),
                 WIDTH, HEIGHT)


if __name__ == "__main__":
    main()
