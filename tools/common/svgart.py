"""The SVG pieces every art tool draws with: the document, a top-to-bottom gradient, and writing a drawing
out as its SVG source and its PNG."""
import os

from svgpng import render


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>\n')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def draw(svg_text, work, out, width, height):
    """Keeps the SVG at `work` beside the build, for looking at, and renders it to `out`."""
    os.makedirs(os.path.dirname(work), exist_ok=True)
    with open(work, "w", encoding="utf-8") as f:
        f.write(svg_text)
    render(work, out, width, height)
