"""SVG to PNG for every asset tool, through rsvg-convert; on its own: svgpng.py SVG PNG [WIDTH HEIGHT].

The picture is written beside its target and renamed, so an interrupted build never leaves half a picture.
Tools import this with tools/common on sys.path and run with -B, so no bytecode lands in the sources.
"""
import os
import subprocess


def render(svg, png, width=None, height=None):
    """Renders the SVG file `svg` into `png`, at the drawing's own size or at width x height; returns png."""
    os.makedirs(os.path.dirname(png) or ".", exist_ok=True)
    size = [] if width is None else ["-w", str(width), "-h", str(height)]
    tmp = png[:-4] + ".part.png"
    subprocess.run(["rsvg-convert", *size, "-f", "png", "-o", tmp, svg], check=True)
    os.replace(tmp, png)
    return png


if __name__ == "__main__":
    import sys

    if len(sys.argv) not in (3, 5):
        sys.exit("usage: svgpng.py SVG PNG [WIDTH HEIGHT]")
    render(*sys.argv[1:])
