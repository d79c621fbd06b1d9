#!/usr/bin/env python3
"""Makes a game's tutorial clips from its large thumbnail: a gentle zoom with the German game title.

Usage: intro_video.py CATALOGUE NAME THUMB.png OUT_DIR

Writes OUT_DIR/NAME.mp4 (7 s) and OUT_DIR/NAME_short.mp4 (3 s), 640 x 360, H.264, 25 frames per second.
The title is the catalogue's gameTitle of the entry whose tutorialVideo is NAME.
"""
import json
import os
import subprocess
import sys
import tempfile

FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
FPS = 25


def title_of(catalogue, name):
    with open(catalogue, encoding="utf-8") as f:
        for entry in json.load(f):
            if entry.get("tutorialVideo") == name and entry.get("gameTitle"):
                return entry["gameTitle"]
    sys.exit("intro_video: no catalogue entry in %s has the tutorial video %s" % (catalogue, name))


def make(thumb, title_file, out, seconds):
    frames = seconds * FPS
    zoom = "zoompan=z='1+0.12*on/%d':x='iw/2-(iw/zoom/2)':y='ih/2-(ih/zoom/2)':d=%d:s=640x360:fps=%d" % (
        frames, frames, FPS)
    # The title fades in after half a second on a soft white band near the bottom.
    text = ("drawtext=fontfile=%s:textfile=%s:fontsize=40:fontcolor=0x3d2c4f:x=(w-text_w)/2:y=h-text_h-34:"
            "box=1:boxcolor=white@0.85:boxborderw=14:alpha='min(1,max(0,(t-0.5)*2))'" % (FONT, title_file))
    fade = "fade=t=in:st=0:d=0.4,fade=t=out:st=%.1f:d=0.4" % (seconds - 0.4)
    tmp = out[:-4] + ".part.mp4"
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-loop", "1", "-framerate", str(FPS),
                    "-i", thumb, "-vf", "scale=1920:1080," + zoom + "," + text + "," + fade + ",format=yuv420p",
                    "-frames:v", str(frames), "-c:v", "libx264", "-preset", "veryfast", "-crf", "24",
                    "-movflags", "+faststart", "-threads", "1", tmp], check=True)
    os.replace(tmp, out)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    catalogue, name, thumb, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(title_of(catalogue, name))
        title_file = f.name
    try:
        make(thumb, title_file, os.path.join(out_dir, name + ".mp4"), 7)
        make(thumb, title_file, os.path.join(out_dir, name + "_short.mp4"), 3)
    finally:
        os.remove(title_file)


if __name__ == "__main__":
    main()
