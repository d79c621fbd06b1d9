"""The narrator of every spoken clip in the app, and batch speaking through speak.sh.

Importers run with -B, so no bytecode lands in the sources.
"""
import json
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


def speak_changed(voice, clips, record_path, listing):
    """Speaks only the clips ({OUT.ogg: text}) that are new, missing or made from another voice or text, and
    removes the clips this record made that are no longer wanted; returns how many were spoken."""
    spoken = {}
    if os.path.exists(record_path):
        with open(record_path, encoding="utf-8") as f:
            spoken = json.load(f)
    wanted = {out: " ".join(voice) + " | " + text for out, text in clips.items()}
    batch = [out for out, made_from in wanted.items() if spoken.get(out) != made_from or not os.path.exists(out)]
    for out in set(spoken) - set(wanted):
        if os.path.exists(out):
            os.remove(out)
    speak_batch(voice, [(out, clips[out]) for out in batch], listing)
    os.makedirs(os.path.dirname(record_path), exist_ok=True)
    with open(record_path, "w", encoding="utf-8") as f:
        json.dump(wanted, f, ensure_ascii=False, indent=0)
    return len(batch)
