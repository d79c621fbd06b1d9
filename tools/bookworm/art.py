#!/usr/bin/env python3
"""Draws the bookworm's characters per theme as SVG and renders them with rsvg-convert.

Per theme, under Textures/Bookworm/<Theme>/: Head_Right, Head_Left, Head_Up, Head_Down (the face looking
where the worm crawls), Lids (the closed eyes of a blink), Mouth_0 .. Mouth_3 (the mouth opening), Tail_0 ..
Tail_3 (the tail's flick), Segment_Back (what every ring carries behind it) and Segment (a body ring, white,
tinted by the game). The sea snake has fins, the
caterpillar feelers, the dragon horns and the space worm an antenna with a glowing bulb. One style with the
rest of the art: rounded shapes, soft gradients, the dark plum outline.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgart import svg  # noqa: E402
from svgpng import render  # noqa: E402

OUTLINE = "#3d2c4f"
THEMES = {
    "Underwater": {"skin": ("#5fd0e6", "#1f8fb0"), "belly": "#c9f4ff", "cheek": "#ff9fb8", "extra": "fins",
                   "accent": "#ffb347"},
    "Jungle": {"skin": ("#9be05a", "#4a9e2c"), "belly": "#e8f8b0", "cheek": "#ff8f8f", "extra": "feelers",
               "accent": "#ffd84a"},
    "Fantasy": {"skin": ("#c78cff", "#7b3fc4"), "belly": "#f3ddff", "cheek": "#ff8fcf", "extra": "horns",
                "accent": "#ffcf5a"},
    "Space": {"skin": ("#7fe3c4", "#2f9e8a"), "belly": "#d9fff2", "cheek": "#ffa8d8", "extra": "antenna",
              "accent": "#ff6fd8"},
}
SIZE = 240
# Where the pupils look, per direction.
LOOK = {"Right": (7, 0), "Left": (-7, 0), "Up": (0, -7), "Down": (0, 6)}
EYES = ((92, 104), (148, 104))


def gradient(name, top, bottom):
    return (f'<radialGradient id="{name}" cx="0.4" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></radialGradient>')


def extra(kind, c):
    top, bottom = c["skin"]
    accent = c["accent"]
    if kind == "fins":
        return (f'<path d="M44 120 Q6 90 14 150 Q30 140 50 150 Z" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M196 120 Q234 90 226 150 Q210 140 190 150 Z" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M96 40 Q120 4 144 40 Z" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>')
    if kind == "feelers":
        return (f'<path d="M96 50 Q80 20 64 14" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M144 50 Q160 20 176 14" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
                f'<circle cx="62" cy="14" r="12" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<circle cx="178" cy="14" r="12" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>')
    if kind == "horns":
        return (f'<path d="M72 62 Q56 20 76 6 Q84 40 100 52 Z" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M168 62 Q184 20 164 6 Q156 40 140 52 Z" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M40 110 L14 96 L30 128 Z" fill="{bottom}" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="M200 110 L226 96 L210 128 Z" fill="{bottom}" stroke="{OUTLINE}" stroke-width="5"/>')
    return (f'<path d="M120 44 Q118 20 132 10" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="134" cy="12" r="11" fill="{accent}" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<circle cx="131" cy="9" r="4" fill="#ffffff" opacity="0.9"/>'
            f'<ellipse cx="120" cy="205" rx="70" ry="10" fill="{accent}" opacity="0.35"/>')


def head(c, direction):
    dx, dy = LOOK[direction]
    eyes = ""
    for x, y in EYES:
        eyes += (f'<ellipse cx="{x}" cy="{y}" rx="22" ry="25" fill="#ffffff" stroke="{OUTLINE}" stroke-width="5"/>'
                 f'<circle cx="{x + dx}" cy="{y + dy + 3}" r="11" fill="{OUTLINE}"/>'
                 f'<circle cx="{x + dx + 4}" cy="{y + dy - 2}" r="4" fill="#ffffff"/>')
    body = (extra(c["extra"], c) +
            f'<circle cx="120" cy="128" r="84" fill="url(#skin)" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<ellipse cx="120" cy="168" rx="50" ry="30" fill="{c["belly"]}" opacity="0.7"/>'
            f'<ellipse cx="70" cy="150" rx="14" ry="9" fill="{c["cheek"]}" opacity="0.8"/>'
            f'<ellipse cx="170" cy="150" rx="14" ry="9" fill="{c["cheek"]}" opacity="0.8"/>'
            f'<ellipse cx="96" cy="72" rx="22" ry="10" fill="#ffffff" opacity="0.35"/>' + eyes)
    return svg(SIZE, SIZE, body, gradient("skin", *c["skin"]))


def lids(c):
    top, bottom = c["skin"]
    body = ""
    for x, y in EYES:
        body += (f'<ellipse cx="{x}" cy="{y}" rx="24" ry="27" fill="{bottom}" stroke="{OUTLINE}" stroke-width="5"/>'
                 f'<path d="M{x - 16} {y + 4} Q{x} {y + 16} {x + 16} {y + 4}" fill="none" stroke="{OUTLINE}" '
                 f'stroke-width="5" stroke-linecap="round"/>')
    return svg(SIZE, SIZE, body)


def mouth(c, frame):
    # A smile that opens wider with each frame, showing a pink tongue.
    open_by = frame * 9
    if frame == 0:
        return svg(SIZE, SIZE, f'<path d="M98 172 Q120 190 142 172" fill="none" stroke="{OUTLINE}" '
                               f'stroke-width="6" stroke-linecap="round"/>')
    return svg(SIZE, SIZE,
               f'<path d="M96 170 Q120 {182 + open_by * 2} 144 170 Z" fill="{OUTLINE}" stroke="{OUTLINE}" '
               f'stroke-width="5" stroke-linejoin="round"/>'
               f'<ellipse cx="120" cy="{172 + open_by}" rx="{8 + frame * 3}" ry="{3 + frame * 2}" fill="#ff7a9c"/>')


def tail(c, frame):
    top, bottom = c["skin"]
    bend = (frame - 1.5) * 14
    tip_x, tip_y = 28, 80 + bend
    return svg(160, 160,
               f'<path d="M150 50 Q80 40 {tip_x} {tip_y} Q80 {120 - bend * 0.3} 150 110 Z" fill="url(#skin)" '
               f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
               f'<circle cx="{tip_x + 6}" cy="{tip_y}" r="9" fill="{c["accent"]}" stroke="{OUTLINE}" stroke-width="4"/>',
               gradient("skin", top, bottom))


def segment():
    return svg(160, 160,
               f'<circle cx="80" cy="84" r="72" fill="{OUTLINE}" opacity="0.3"/>'
               f'<circle cx="80" cy="78" r="72" fill="url(#ring)" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<ellipse cx="60" cy="44" rx="26" ry="12" fill="#ffffff" opacity="0.55"/>',
               '<radialGradient id="ring" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff"/>'
               '<stop offset="1" stop-color="#c8c8d0"/></radialGradient>')


def segment_back(c):
    """What each ring carries besides its letter, drawn behind it: the sea snake's fin, the caterpillar's
    legs, the dragon's spike, the space worm's glowing feet. The ring lies in the middle (r 72 of 200)."""
    top, bottom = c["skin"]
    accent = c["accent"]
    line = f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"'
    if c["extra"] == "fins":
        return svg(200, 200, f'<path d="M64 48 Q78 -12 142 26 Q114 30 110 52 Z" fill="{accent}" {line}/>')
    if c["extra"] == "feelers":
        legs = "".join(f'<ellipse cx="{x}" cy="176" rx="13" ry="17" fill="{bottom}" {line}/>' for x in (74, 126))
        return svg(200, 200, legs)
    if c["extra"] == "horns":
        return svg(200, 200, f'<path d="M78 42 L100 2 L122 42 Z" fill="{accent}" {line}/>')
    feet = "".join(f'<circle cx="{x}" cy="174" r="14" fill="{accent}" {line}/>'
                   f'<circle cx="{x - 4}" cy="170" r="5" fill="#ffffff" opacity="0.8"/>' for x in (76, 124))
    return svg(200, 200, feet)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    def draw(name, text):
        source = os.path.join(args.work, name.replace("/", "_") + ".svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        render(source, os.path.join(args.out, name + ".png"))

    draw("Segment", segment())
    for theme, c in THEMES.items():
        for direction in LOOK:
            draw(f"{theme}/Head_{direction}", head(c, direction))
        draw(f"{theme}/Lids", lids(c))
        draw(f"{theme}/Segment_Back", segment_back(c))
        for frame in range(4):
            draw(f"{theme}/Mouth_{frame}", mouth(c, frame))
            draw(f"{theme}/Tail_{frame}", tail(c, frame))


if __name__ == "__main__":
    main()
