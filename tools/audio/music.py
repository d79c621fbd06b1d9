#!/usr/bin/env python3
"""Writes a theme's music loop as OGG Vorbis: composed by compose.py and encoded by sox, or copied from the
asset cache when this machine made the same loop before (same theme, composer and sox).

Usage: music.py THEME OUT.ogg WORK.wav
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import asset_cache  # noqa: E402

COMPOSER = os.path.join(HERE, "compose.py")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    theme, out, wav = sys.argv[1:]
    tool = asset_cache.identity(asset_cache.sox_identity(), files=[COMPOSER, os.path.abspath(__file__)])
    entry = asset_cache.key("music", tool, theme)
    cache = asset_cache.Cache("music")
    if cache.fetch(entry, out):
        return
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run([sys.executable, "-B", COMPOSER, theme, wav], check=True)
    # Repeatable mode: the same samples make the same bytes, so the cache serves what a fresh run makes.
    part = out[:-4] + ".part.ogg"
    subprocess.run(["sox", "-R", wav, "-C", "3", part], check=True)
    os.replace(part, out)
    cache.store(entry, out)


if __name__ == "__main__":
    main()
