#!/usr/bin/env python3
"""Draws the speed-reading answers of each theme (fish, treasure chests, ink blots from a magic ink pot,
flying saucers), each with a light plate the word sits on, and the preview board the target shows on."""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))

from svgpng import render  # noqa: E402

OUTLINE = "#2b2140"
PLATE = f'<rect x="60" y="62" width="240" height="96" rx="44" fill="#fffdf5" stroke="{OUTLINE}" stroke-width="5"/>'


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def fish(tail="M300 110 L356 50 L350 170 Z"):
    return svg(360, 220,
               f'<path d="{tail}" fill="#ff8c42" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
               f'<ellipse cx="170" cy="110" rx="150" ry="96" fill="#ffb347" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<path d="M130 18 Q170 -6 220 22" fill="#ff8c42" stroke="{OUTLINE}" stroke-width="5"/>'
               f'<circle cx="48" cy="92" r="14" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4"/>'
               f'<circle cx="44" cy="92" r="6" fill="{OUTLINE}"/>' + PLATE.replace('x="60"', 'x="70"'))


def chest_body():
    return svg(360, 220,
               f'<rect x="20" y="20" width="320" height="190" rx="26" fill="#a0643a" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<rect x="20" y="20" width="320" height="30" fill="#7a4526" stroke="{OUTLINE}" stroke-width="5"/>'
               f'<rect x="60" y="20" width="22" height="190" fill="#e0b040" stroke="{OUTLINE}" stroke-width="4"/>'
               f'<rect x="278" y="20" width="22" height="190" fill="#e0b040" stroke="{OUTLINE}" stroke-width="4"/>'
               + PLATE)


def chest_lid():
    return svg(360, 120,
               f'<path d="M20 110 Q20 10 180 10 Q340 10 340 110 Z" fill="#b8743f" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<rect x="160" y="80" width="40" height="36" rx="8" fill="#ffd54a" stroke="{OUTLINE}" stroke-width="5"/>')


def inkblot():
    return svg(360, 220,
               f'<path d="M60 60 Q40 10 110 30 Q160 0 210 26 Q290 0 300 60 Q360 90 320 140 Q350 200 270 196 '
               f'Q220 224 160 200 Q90 220 70 176 Q0 160 30 110 Q10 70 60 60 Z" fill="#7b4fd6" stroke="{OUTLINE}" stroke-width="6"/>'
               '<circle cx="340" cy="30" r="14" fill="#7b4fd6"/><circle cx="22" cy="200" r="10" fill="#7b4fd6"/>' + PLATE)


def ink_pot():
    return svg(220, 260,
               f'<rect x="40" y="90" width="140" height="150" rx="34" fill="#5a3aa8" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<rect x="76" y="40" width="68" height="56" rx="10" fill="#8f6ae0" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<path d="M110 40 Q150 0 190 20" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
               f'<path d="M70 130 L110 112 L150 130" fill="none" stroke="#ffd36e" stroke-width="6"/>')


def saucer(lights=("#ffe27a", "#ff9f5a")):
    return svg(360, 220,
               f'<ellipse cx="180" cy="70" rx="80" ry="60" fill="#9fe8ff" fill-opacity="0.8" stroke="{OUTLINE}" stroke-width="6"/>'
               f'<ellipse cx="180" cy="120" rx="172" ry="70" fill="#8e9bb8" stroke="{OUTLINE}" stroke-width="6"/>'
               + "".join(f'<circle cx="{x}" cy="170" r="9" fill="{lights[i % 2]}" stroke="{OUTLINE}" stroke-width="3"/>'
                         for i, x in enumerate((70, 125, 180, 235, 290)))
               + PLATE.replace('y="62"', 'y="76"'))


def board():
    return svg(520, 220,
               f'<rect x="10" y="16" width="500" height="196" rx="50" fill="{OUTLINE}" opacity="0.35"/>'
               f'<rect x="10" y="8" width="500" height="196" rx="50" fill="#fffdf5" stroke="{OUTLINE}" stroke-width="7"/>'
               f'<rect x="26" y="24" width="468" height="164" rx="38" fill="none" stroke="#ffc83d" stroke-width="5"/>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="Textures/SpeedReading in the packed assets")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    # Second frames: the fish's tail swings, the saucer's lights blink.
    pictures = {"Fish": (fish(), 360, 220), "Fish_2": (fish("M300 110 L350 70 L356 186 Z"), 360, 220),
                "Saucer_2": (saucer(("#ff9f5a", "#ffe27a")), 360, 220), "ChestBody": (chest_body(), 360, 220), "ChestLid": (chest_lid(), 360, 120),
                "Inkblot": (inkblot(), 360, 220), "InkPot": (ink_pot(), 220, 260), "Saucer": (saucer(), 360, 220),
                "Board": (board(), 520, 220)}
    os.makedirs(args.work, exist_ok=True)
    for name, (text, width, height) in pictures.items():
        work = os.path.join(args.work, name + ".svg")
        with open(work, "w", encoding="utf-8") as f:
            f.write(text)
        render(work, os.path.join(args.out, name + ".png"), width, height)


if __name__ == "__main__":
    main()
