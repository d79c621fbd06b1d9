#!/usr/bin/env python3
"""Speaks the clips a content tool listed, so that the tool's data is ready for the games that need it
while its clips are still being spoken.

Usage: speak_manifest.py MANIFEST WORK_DIR STAMP

MANIFEST is a JSON list of batches {"name", "voice": [espeak-ng options], "clips": {OUT.ogg: text}} with an
optional "shortest" (seconds) and "hint": a clip shorter than that fails the build with the hint. The records
of what each clip was made from lie in WORK_DIR; STAMP is written when every clip is there.
"""
import json
import os
import sys

from narrator import clip_seconds, speak_changed


def too_short(clips, shortest):
    """(clip, seconds) of the clips that last less than `shortest` seconds: a quiet sound the silence trim cut
    away (mmm, nnn)."""
    return [(clip, seconds) for clip in clips if (seconds := clip_seconds(clip)) < shortest]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    manifest, work, stamp = sys.argv[1:]
    with open(manifest, encoding="utf-8") as f:
        batches = json.load(f)
    short = []
    for batch in batches:
        spoken = speak_changed(batch["voice"], batch["clips"], os.path.join(work, f"spoken-{batch['name']}.json"))
        print(f"speak_manifest.py: {batch['name']}: {len(batch['clips'])} clips, {spoken} spoken now")
        if "shortest" in batch:
            hint = batch.get("hint", "")
            short += [(clip, seconds, hint) for clip, seconds in too_short(batch["clips"], batch["shortest"])]
    for clip, seconds, hint in short:
        print(f"speak_manifest.py: {clip} lasts {seconds:.2f} s; {hint}", file=sys.stderr)
    if short:
        sys.exit(1)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("ok\n")


if __name__ == "__main__":
    main()
