"""The narrator of every spoken clip in the app, and batch speaking through speak.sh.

Importers run with -B, so no bytecode lands in the sources.
"""
import os
import subprocess

SPEAK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "speak.sh")

# A warm female voice; one narrator reads the prompts, the introductions and every word.
VOICE = ["-v", "de+f3", "-p", "60", "-s", "130"]


def speak_batch(voice, rows, listing):
    """Speaks the (OUT.ogg, text) rows in parallel into their clips; fails when any clip fails."""
    if not rows:
        return
    with open(listing, "w", encoding="utf-8") as f:
        for out, text in rows:
            f.write("%s\t%s\n" % (out, text))
    subprocess.run(["bash", SPEAK, "--ipa", *voice, "--batch", listing], check=True)
