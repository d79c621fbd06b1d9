#!/usr/bin/env python3
"""Renders the hand-written SVG art of content/art into the packed textures.

Usage: render.py ART_DIR ASSETS_DIR WORK_DIR

The art references shared parts (backgrounds, characters, motifs) by relative paths such as
"../motifs/Ball.svg". The renderer only follows references into the file's own folder and loads no
references inside a referenced SVG, so every SVG is first copied into one flat folder with its references
rewritten, and a referenced SVG that references others itself is rendered to a PNG at its own size first
and referenced as that. A picture is rendered again only when it or anything it uses changed.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from games import GAMES, THEMES  # noqa: E402,F401
from svgpng import render  # noqa: E402

HREF = re.compile(r'((?:xlink:)?href=")([^"#]+\.svg)(")')


def flat_name(rel):
    return rel.replace("/", "__")


def read_sources(art_dir):
    sources = {}
    for root, _, files in os.walk(art_dir):
        for name in files:
            if not name.endswith(".svg"):
                continue
            src = os.path.join(root, name)
            with open(src, encoding="utf-8") as f:
                sources[os.path.relpath(src, art_dir)] = f.read()
    return sources


def references(rel, text, art_dir):
    refs = set()
    for match in HREF.finditer(text):
        target = os.path.normpath(os.path.join(os.path.dirname(rel), match.group(2)))
        if target.startswith(".."):
            sys.exit("render: %s references %s outside the art folder" % (rel, match.group(2)))
        if not os.path.exists(os.path.join(art_dir, target)):
            sys.exit("render: %s references the missing file %s" % (rel, target))
        refs.add(target)
    return refs


def stage(art_dir, stage_dir):
    """Copies every SVG into stage_dir with flattened names; returns {flat name: set of flat names it uses}
    and the set of flat names that must be pre-rendered to PNG because others embed them."""
    os.makedirs(stage_dir, exist_ok=True)
    sources = read_sources(art_dir)
    refs_of = {rel: references(rel, text, art_dir) for rel, text in sources.items()}
    composite = {rel for rel, refs in refs_of.items() if refs}
    uses = {}
    prerender = set()
    for rel, text in sources.items():

        def rewrite(match):
            target = os.path.normpath(os.path.join(os.path.dirname(rel), match.group(2)))
            name = flat_name(target)
            if target in composite:
                prerender.add(name)
                name = name[:-4] + ".png"
            return match.group(1) + name + match.group(3)

        text = HREF.sub(rewrite, text)
        out = os.path.join(stage_dir, flat_name(rel))
        old = None
        if os.path.exists(out):
            with open(out, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(out, "w", encoding="utf-8") as f:
                f.write(text)
        uses[flat_name(rel)] = {flat_name(t) for t in refs_of[rel]}
    return uses, prerender


def closure(name, uses, seen=None):
    seen = set() if seen is None else seen
    if name in seen:
        return seen
    seen.add(name)
    for ref in uses.get(name, ()):
        closure(ref, uses, seen)
    return seen


def jobs_list(art_dir):
    """(source svg relative to the art folder, output relative to the assets folder, width, height)."""
    jobs = [("backgrounds/Start.svg", "Textures/Backgrounds/Start.png", 1920, 1080)]
    for theme in THEMES:
        for kind in ("Menu", "Game"):
            jobs.append(("backgrounds/%s_%s.svg" % (kind, theme), "Textures/Backgrounds/%s_%s.png" % (kind, theme), 1920, 1080))
        jobs.append(("loading/%s.svg" % theme, "Textures/LoadingScreens/%s.png" % theme, 1920, 1080))
    for game in GAMES:
        jobs.append(("icons/%s.svg" % game, "Textures/GameIcons/%s.png" % game, 256, 256))
        jobs.append(("thumbs/%s.svg" % game, "Textures/GameThumbs/%s_Small.png" % game, 320, 180))
        jobs.append(("thumbs/%s.svg" % game, "Textures/GameThumbs/%s_Large.png" % game, 960, 540))
    for theme in THEMES:
        for n in (1, 2, 3):
            src = "puzzles/%s_%d.svg" % (theme, n)
            jobs.append((src, "Textures/Puzzles/%s/Puzzle_%d/00_Picture.png" % (theme, n), 1000, 600))
            jobs.append((src, "Textures/Puzzles/Preview/%s_%d.png" % (theme, n), 400, 240))
    for name in sorted(os.listdir(os.path.join(art_dir, "ui"))):
        if name.endswith(".svg"):
            jobs.append(("ui/" + name, "Textures/UI/" + name[:-4] + ".png", None, None))
    return jobs


def write_sidecars(art_dir, assets_dir):
    """Nine-slice borders of the UI kit, as sprite sidecars next to the pictures."""
    with open(os.path.join(art_dir, "ui", "borders.json"), encoding="utf-8") as f:
        borders = json.load(f)
    for name, border in borders.items():
        if not os.path.exists(os.path.join(art_dir, "ui", name + ".svg")):
            sys.exit("render: borders.json names %s, which the UI kit lacks" % name)
        path = os.path.join(assets_dir, "Textures", "UI", name + ".sprite.json")
        text = json.dumps({"border": border}) + "\n"
        if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)


def main():
    args = sys.argv[1:]
    if len(args) != 3:
        sys.exit(__doc__)
    art_dir, assets_dir, work_dir = args
    stage_dir = os.path.join(work_dir, "svg")
    uses, prerender = stage(art_dir, stage_dir)

    def stale(png, flat):
        deps = [os.path.join(stage_dir, n) for n in closure(flat, uses)]
        return not os.path.exists(png) or os.path.getmtime(png) < max(os.path.getmtime(d) for d in deps)

    # Embedded composites first, deepest first, each at its own size.
    def depth(flat):
        return 1 + max((depth(r) for r in uses[flat] if r in prerender), default=0)

    # One picture at a time: the build counts this step as one job.
    for level in sorted({depth(f) for f in prerender}):
        for f in sorted(f for f in prerender if depth(f) == level):
            if stale(os.path.join(stage_dir, f[:-4] + ".png"), f):
                render(os.path.join(stage_dir, f), os.path.join(stage_dir, f[:-4] + ".png"))

    todo = []
    for src, out, width, height in jobs_list(art_dir):
        flat = flat_name(src)
        if flat not in uses:
            sys.exit("render: the art for %s is missing: content/art/%s" % (out, src))
        png = os.path.join(assets_dir, out)
        if not stale(png, flat):
            continue
        todo.append((os.path.join(stage_dir, flat), png, width, height))

    for job in todo:
        print("rendered", os.path.relpath(render(*job), assets_dir))
    write_sidecars(art_dir, assets_dir)


if __name__ == "__main__":
    main()
