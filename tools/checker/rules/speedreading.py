"""The speed-reading tasks and answer places: every catalogue design and difficulty has a set of at least two
tasks, each task offers the answers the difficulty shows (3 at difficulty 1, else 5), different, spelled
right, no banned word (one inside a word read forwards is the word itself: Schwein), with its spoken target (or a hint) and its pictures present; and every design
and difficulty has one answer place per answer."""
import os
import sys

DATA = "GameConfigurations/SpeedReadingDataFile.json"
POSITIONS = "GameConfigurations/SpeedReadingObjectPositions.json"
sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common")))

import readable_words  # noqa: E402


def answers_shown(difficulty):
    return 3 if difficulty < 2 else 5


def check_task(ctx, label, task, shown, banned):
    words = task.get("words") or []
    pictures = task.get("imageFilenames") or []
    answers = words or pictures
    if len(answers) < shown:
        ctx.problem(DATA, label, f"has {len(answers)} answers, the difficulty shows {shown}")
    if len(set(answers[:shown])) != len(answers[:shown]):
        ctx.problem(DATA, label, "offers an answer twice")
    for word in words:
        if not ctx.speller.correct(word):
            ctx.problem(DATA, label, f"misspelled word {word!r}")
        if banned is not None and not readable_words.task_word_allowed(word, banned, both_ways=False):
            ctx.problem(DATA, label, f"{word!r} is a banned word")
    for picture in [] if words else pictures:
        if not ctx.resolves("LoadableAssets/Images/" + picture, {".png"}):
            ctx.problem(DATA, label, f"picture {picture} does not exist")
    hint = (task.get("hintText") or "").strip()
    if hint and ctx.misspelled(hint):
        ctx.problem(DATA, label, f"misspelled hint {hint!r}")
    audio = task.get("audioFilename") or ""
    if not hint and not ctx.resolves("LoadableAssets/Audios/" + audio, {".ogg"}):
        ctx.problem(DATA, label, f"clip {audio!r} does not exist")


def by_key(data, key):
    return {r.get(key): r for r in data if isinstance(r, dict)} if isinstance(data, list) else {}


def check(ctx):
    catalogue = ctx.load_json("GameInfo/GameInfoList.json") or []
    wanted = [(d["id"], [x["id"] for x in e.get("difficulties", [])]) for e in catalogue
              if isinstance(e, dict) and e.get("id") == "Game_SpeedReading" for d in e.get("graphicDesigns", [])]
    if not wanted:
        return
    data = ctx.load_json(DATA, required=True)
    positions = ctx.load_json(POSITIONS, required=True)
    if data is None or positions is None:
        return
    try:
        banned = readable_words.banned_words(ctx.source)
    except OSError:
        banned = None
    records, places = by_key(data, "gameID"), by_key(positions, "id")
    for design, difficulties in wanted:
        sets = {s.get("difficulty"): s for s in (records.get(design) or {}).get("sets") or [] if isinstance(s, dict)}
        entries = {p.get("difficulty"): p for p in (places.get(design) or {}).get("positions") or [] if isinstance(p, dict)}
        for difficulty in difficulties:
            shown = answers_shown(difficulty)
            label = f"{design} difficulty {difficulty}"
            tasks = (sets.get(difficulty) or {}).get("contents") or []
            if len(tasks) < 2:
                ctx.problem(DATA, label, f"has {len(tasks)} tasks, a run needs at least 2")
            for index, task in enumerate(tasks):
                check_task(ctx, f"{label} task {index}", task if isinstance(task, dict) else {}, shown, banned)
            coordinates = (entries.get(difficulty) or {}).get("coordinates")
            if not isinstance(coordinates, list) or len(coordinates) != shown:
                count = len(coordinates) if isinstance(coordinates, list) else 0
                ctx.problem(POSITIONS, label, f"has {count} answer places for {shown} answers")
