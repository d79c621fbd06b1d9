"""SVG to PNG for every asset tool, through rsvg-convert and the asset cache; on its own: svgpng.py SVG PNG
[WIDTH HEIGHT].

A picture is keyed by the drawing, every local file it references, the size and the renderer's version (with
the installed fonts for a drawing with text), so a drawing rendered once on this machine is copied from then
on. rsvg-convert starts in about 12 ms, little beside the
rendering itself, so one process per picture stays. The picture is written beside its target and renamed,
so an interrupted build never leaves half a picture. Tools import this with tools/common on sys.path and
run with -B, so no bytecode lands in the sources.
"""
import os
import re
import subprocess

import asset_cache

REFERENCE = re.compile(rb'(?:xlink:)?href="([^"#:]+)"')
_tools = {}
# The cache of this process's pictures, made at the first.
_pictures = None


def output_of(command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def tool_identity(with_fonts):
    """The renderer's version and libraries and this script; the font files and their versions too when
    text is drawn."""
    if with_fonts not in _tools:
        texts = [output_of(["rsvg-convert", "--version"]), asset_cache.program_identity("rsvg-convert")]
        if with_fonts:
            fonts = output_of(["fc-list", "--format", "%{file} %{fontversion} %{style}\n"])
            texts.append("".join(sorted(fonts.splitlines(keepends=True))))
        _tools[with_fonts] = asset_cache.identity(*texts, files=[os.path.abspath(__file__)])
    return _tools[with_fonts]


def picture_key(svg, width, height):
    """The cache key of the drawing at that size, or None when it references a missing file."""
    with open(svg, "rb") as f:
        drawing = f.read()
    parts = [drawing]
    for name in sorted(set(REFERENCE.findall(drawing))):
        referenced = os.path.join(os.path.dirname(svg), name.decode("utf-8"))
        if not os.path.exists(referenced):
            return None
        with open(referenced, "rb") as f:
            parts += [name, f.read()]
    return asset_cache.key("picture", tool_identity(b"<text" in drawing), width, height, *parts)


def render(svg, png, width=None, height=None, cache=None):
    """Renders the SVG file `svg` into `png`, at the drawing's own size or at width x height; returns png."""
    global _pictures
    if cache is None:
        _pictures = _pictures or asset_cache.Cache("pictures")
        cache = _pictures
    entry = picture_key(svg, width, height)
    if entry is not None and cache.fetch(entry, png):
        return png
    os.makedirs(os.path.dirname(png) or ".", exist_ok=True)
    size = [] if width is None else ["-w", str(width), "-h", str(height)]
    tmp = png[:-4] + ".part.png"
    subprocess.run(["rsvg-convert", *size, "-f", "png", "-o", tmp, svg], check=True)
    os.replace(tmp, png)
    if entry is not None:
        cache.store(entry, png)
    return png


if __name__ == "__main__":
    import sys

    if len(sys.argv) not in (3, 5):
        sys.exit("usage: svgpng.py SVG PNG [WIDTH HEIGHT]")
    render(*sys.argv[1:])
