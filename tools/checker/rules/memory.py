"""The memory game's card sets: every catalogue design and difficulty has sets of at least two different set
ids (a new deal must differ from the last), each set has more pairs than a deal turns over (the game deals a random choice, so a set's deals differ),
with a pair id per pair
and no id twice, every card shows a correctly spelled word or a picture that exists, and every card's word
can be heard."""
import os
import sys

DATA = "GameConfigurations/MemoryDataFile.json"
sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common")))

import readable_words  # noqa: E402


def pairs_needed(difficulty):
    return 6 if difficulty < 2 else 8


def check_card(ctx, label, card, banned):
    text = card.get("text") or ""
    picture = card.get("imageFilename") or ""
    if not text.strip() and not picture:
        ctx.problem(DATA, label, "shows neither a word nor a picture")
    if text and ctx.misspelled(text):
        ctx.problem(DATA, label, f"misspelled word {text!r}")
    if text and banned is not None and not readable_words.task_word_allowed(text, banned, both_ways=False):
        ctx.problem(DATA, label, f"{text!r} is a banned word")
    if picture and not ctx.resolves("LoadableAssets/Images/" + picture, {".png"}):
        ctx.problem(DATA, label, f"picture {picture} does not exist")
    audio = card.get("audioFilename") or ""
    if not audio or not ctx.resolves("LoadableAssets/Audios/" + audio, {".ogg"}):
        ctx.problem(DATA, label, f"clip {audio!r} does not exist")


def check_set(ctx, label, entry, banned):
    needed = pairs_needed(entry.get("difficulty", 1))
    pairs = entry.get("pairs") or []
    if len(pairs) <= needed:
        ctx.problem(DATA, label, f"has {len(pairs)} pairs; a deal turns {needed}, and only more let its deals differ")
    ids = set()
    for index, pair in enumerate(pairs):
        one, two = (pair.get(k) if isinstance(pair.get(k), dict) else {} for k in ("contents1", "contents2"))
        if one.get("id") != two.get("id"):
            ctx.problem(DATA, f"{label} pair {index}", "its two cards have different ids")
        if one.get("id") in ids:
            ctx.problem(DATA, f"{label} pair {index}", f"id {one.get('id')} is also on another pair")
        ids.add(one.get("id"))
        check_card(ctx, f"{label} pair {index} card 1", one, banned)
        check_card(ctx, f"{label} pair {index} card 2", two, banned)


def check(ctx):
    catalogue = ctx.load_json("GameInfo/GameInfoList.json") or []
    wanted = [(d["id"], [x["id"] for x in e.get("difficulties", [])]) for e in catalogue
              if isinstance(e, dict) and e.get("id") == "Game_Memory" for d in e.get("graphicDesigns", [])]
    if not wanted:
        return
    data = ctx.load_json(DATA, required=True)
    if data is None:
        return
    try:
        banned = readable_words.banned_words(ctx.source)
    except OSError:
        banned = None
    records = {r.get("gameID"): r for r in data if isinstance(r, dict)} if isinstance(data, list) else {}
    for design, difficulties in wanted:
        record = records.get(design)
        if record is None:
            ctx.problem(DATA, design, "has no card sets")
            continue
        sets = [s for s in record.get("sets") or [] if isinstance(s, dict)]
        for difficulty in difficulties:
            ids = {s.get("setID") for s in sets if s.get("difficulty") == difficulty}
            if len(ids) < 2:
                ctx.problem(DATA, f"{design} difficulty {difficulty}", f"has {len(ids)} set ids, two deals in a row need 2")
        for index, entry in enumerate(sets):
            check_set(ctx, f"{design} set {index} (id {entry.get('setID')})", entry, banned)
