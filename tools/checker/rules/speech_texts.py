"""The German texts the app speaks (content/speech): every word spelled right. Prompts are lists of
{"id", "text"}; a file that maps ids to texts counts as well. The pronunciation file holds respellings for
the voice, not German, and is left out."""
import json
import os

FOLDER = os.path.join("content", "speech")
NOT_GERMAN = {"pronunciation.json"}


def texts(data):
    """(entry, text) pairs of a speech file."""
    if isinstance(data, list):
        for index, item in enumerate(data):
            if isinstance(item, dict) and isinstance(item.get("text"), str):
                yield item.get("id", f"entry {index}"), item["text"]
    elif isinstance(data, dict):
        for key, value in data.items():
            if isinstance(value, str):
                yield key, value
            elif isinstance(value, dict) and isinstance(value.get("text"), str):
                yield key, value["text"]


def check(ctx):
    folder = os.path.join(ctx.source, FOLDER)
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json") or name in NOT_GERMAN:
            continue
        relative = os.path.join(FOLDER, name)
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                data = json.load(f)
        except (json.JSONDecodeError, UnicodeDecodeError) as error:
            ctx.problem(relative, "(file)", f"not valid JSON: {error}")
            continue
        for entry, text in texts(data):
            for word in ctx.misspelled(text):
                ctx.problem(relative, entry, f"misspelled word \"{word}\"")
