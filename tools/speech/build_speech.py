#!/usr/bin/env python3
"""Speaks the app's prompts, motivation clips and game introductions into OGG clips.

Usage: build_speech.py CONTENT_DIR CATALOGUE AUDIO_ITEMS OUT_AUDIO_DIR OUT_INFO_PAGES STAMP

Also writes the texts of the help and about pages (OUT_INFO_PAGES, JSON): the help pages show what they say.
Only clips that are new, missing or made from another text or voice are spoken again; the records of what
each clip was made from lie beside STAMP.

The introductions are numbered by card position on the game selection (grade 1: Game_Intro_0001 ...,
grade 2: Game_Intro_1001 ...), so the catalogue decides which game each number speaks about.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

from narrator import VOICE as PROMPT_VOICE, speak_changed

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from games import THEME_GRADES as THEME_NUMBERS  # noqa: E402

# Praise a little faster and brighter than the narrator's prompts; grade-1 introductions slower.
INTRO_G1_VOICE = ["-v", "de+f3", "-p", "60", "-s", "120"]
MOTIVATION_VOICE = ["-v", "de+f3", "-p", "70", "-s", "140"]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def fail(message):
    sys.exit("build_speech: " + message)


def respell(text, table):
    for word in sorted(table, key=len, reverse=True):
        text = re.sub(r"\b%s\b" % re.escape(word), table[word], text)
    return text


def cards_of(catalogue, theme):
    """(game id, title) in the order the game selection shows the cards of a theme."""
    wanted = {theme, THEME_NUMBERS[theme]}
    return [(entry["id"], entry.get("gameTitle", "")) for entry in catalogue
            if wanted.intersection(entry.get("themes", []))]


def intro_ids(prefix, count):
    return ["%s%03d" % (prefix, n) for n in range(1, count + 1)]


def add_lock_sound(spoken, clip, workdir):
    """Writes clip: a soft two-tap 'locked' sound, then the spoken words; only when they are newer."""
    if os.path.exists(clip) and os.path.getmtime(clip) >= os.path.getmtime(spoken):
        return
    lock = os.path.join(workdir, "lock.wav")
    speech = os.path.join(workdir, "lock_speech.wav")
    # Repeatable mode (-R), as for every clip: the same words make the same bytes.
    subprocess.run(["sox", "-R", "-n", "-r", "22050", "-c", "1", lock,
                    "synth", "0.09", "sine", "420", "sine", "630", "fade", "q", "0.003", "0.09", "0.08",
                    "pad", "0", "0.05", "repeat", "1", "gain", "-8", "pad", "0", "0.15"], check=True)
    subprocess.run(["sox", "-R", spoken, "-r", "22050", "-c", "1", speech], check=True)
    tmp = clip.replace(".ogg", ".part.ogg")
    subprocess.run(["sox", "-R", lock, speech, "-C", "4", tmp], check=True)
    os.replace(tmp, clip)


def write_info_pages(prompts, about, path):
    """[{"id", "title", "text", "audio"}]: the help pages with the item that speaks them, then the about tabs."""
    pages = [{"id": p["page"], "title": p["title"], "text": p["text"], "audio": p["id"]} for p in prompts if "page" in p]
    pages += [{"id": a["id"], "title": a["title"], "text": a["text"], "audio": ""} for a in about]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(pages, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if len(sys.argv) != 7:
        fail(__doc__)
    content, catalogue_path, items_path, out_dir, info_pages, stamp = sys.argv[1:]
    prompts = load(os.path.join(content, "prompts.json"))
    motivation = load(os.path.join(content, "motivation.json"))
    intros = load(os.path.join(content, "game_intros.json"))
    table = load(os.path.join(content, "pronunciation.json"))
    catalogue = load(catalogue_path)
    items = {item["id"]: item for item in load(items_path)}

    def clip_path(item_id):
        if item_id not in items:
            fail("%s is spoken but missing in %s" % (item_id, items_path))
        return os.path.join(out_dir, items[item_id]["clip"][len("Audio/"):] + ".ogg")

    work = os.path.dirname(os.path.abspath(stamp))
    # Prompts with a lock sound are spoken into the work folder first; the sound goes in front afterwards.
    locked_dir = os.path.join(work, "locked")
    locked = {}
    batches = {"prompts": (PROMPT_VOICE, {}), "intros_g1": (INTRO_G1_VOICE, {}),
               "intros_g2": (PROMPT_VOICE, {}), "motivation": (MOTIVATION_VOICE, {})}
    for p in prompts:
        out = clip_path(p["id"])
        if p.get("lockSound"):
            locked[out] = os.path.join(locked_dir, os.path.basename(out))
            out = locked[out]
        batches["prompts"][1][out] = respell(p["text"], table)
    for m in motivation:
        batches["motivation"][1][clip_path(m["id"])] = respell(m["text"], table)

    for theme, prefix, batch in (("Underwater", "Game_Intro_0", "intros_g1"), ("Jungle", "Game_Intro_1", "intros_g2")):
        games = cards_of(catalogue, theme)
        expected = intro_ids(prefix, len(games))
        listed = sorted(i for i in items if i.startswith(prefix) and items[i]["category"] == "Game_Intros")
        if listed != expected:
            fail("%s lists the intros %s, but the %s cards of %s need exactly %s" %
                 (items_path, listed, len(games), theme, expected))
        for item_id, (game, title) in zip(expected, games):
            if game not in intros:
                fail("%s has no introduction for %s" % (os.path.join(content, "game_intros.json"), game))
            # The intro opens with the title the card shows, so the child hears which game is meant.
            text = "%s! %s" % (title, intros[game]) if title else intros[game]
            batches[batch][1][clip_path(item_id)] = respell(text, table)

    os.makedirs(locked_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, (voice, clips) in batches.items():
            spoken = speak_changed(voice, clips, os.path.join(work, "spoken-%s.json" % name))
            print("build_speech: %s: %d of %d clips spoken" % (name, spoken, len(clips)))
        for clip, spoken in locked.items():
            add_lock_sound(spoken, clip, scratch)

    write_info_pages(prompts, load(os.path.join(content, "about.json")), info_pages)

    with open(stamp, "w", encoding="utf-8") as f:
        f.write("ok\n")


if __name__ == "__main__":
    main()
