#!/usr/bin/env python3
"""Writes what espeak-ng makes of every clip's text as IPA, for a person reviewing stress and sounds; the
build speaks without this second pass, the `speech_transcripts` target runs it on request.

Usage: transcripts.py BUILD_TOOLS_DIR OUT.tsv

Reads the speech records (spoken-*.json) the build left under BUILD_TOOLS_DIR; writes one line per clip:
clip, text, IPA.
"""
import json
import os
import subprocess
import sys


def records(root):
    for folder, _, names in sorted(os.walk(root)):
        for name in sorted(names):
            if name.startswith("spoken-") and name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    yield from sorted(json.load(f).items())


def ipa(voice, text):
    options = voice[:voice.index("-v") + 2] if "-v" in voice else []
    result = subprocess.run(["espeak-ng", "-q", *options, "--ipa", "--stdin"], input=text + "\n",
                            capture_output=True, text=True, check=True)
    return " ".join(result.stdout.split())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, out = sys.argv[1:]
    lines = [f"{clip}\t{made['text']}\t{ipa(made['voice'], made['text'])}\n" for clip, made in records(root)]
    with open(out, "w", encoding="utf-8") as f:
        f.writelines(lines)
    print(f"transcripts.py: {len(lines)} clips in {out}")


if __name__ == "__main__":
    main()
