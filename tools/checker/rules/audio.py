"""The audio items: every clip present, ids unique, and every item id and category the code plays or stops
listed. The code is scanned for calls on an audio manager with a literal id, e.g. audio->Play("switch"),
AudioManager::Main()->StopCategory("Speech"); an id built at run time ("Spielende_0" + n) must be the start
of at least one item id. The code's shared cue constants (CUES, e.g. `SWITCH = "switch"`) are checked the
same way: each names an item id or a category, and a `..._PREFIX` the start of an item id."""
import os
import re

ITEMS = "Audio/AudioItems.json"
SOUND = {".ogg", ".wav", ".mp3"}
RECEIVER = r"(?:\b\w*audio\w*(?:\(\))?|AudioManager::Main\(\))\s*(?:\.|->)\s*"
ID_CALL = re.compile(RECEIVER + r"(Play|StopById|IsPlaying)\s*\(\s*\"([^\"]*)\"\s*(\+)?", re.IGNORECASE)
CATEGORY_CALL = re.compile(RECEIVER + r"(StopCategory|CountPlaying|PlayClip)\s*\(\s*\"([^\"]*)\"", re.IGNORECASE)
CUES = os.path.join("src", "core", "AudioCues.h")
CUE_CONSTANT = re.compile(r"constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*\"([^\"]*)\"")


def code_uses(source):
    """(file, line, kind, name, is_prefix) for every literal audio id or category in the C++ sources."""
    uses = []
    src = os.path.join(source, "src")
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    where = f"{os.path.relpath(path, source)}:{number}"
                    for match in ID_CALL.finditer(line):
                        uses.append((where, "id", match.group(2), match.group(3) is not None))
                    for match in CATEGORY_CALL.finditer(line):
                        if match.group(1).lower() != "playclip":
                            uses.append((where, "category", match.group(2), False))
    return uses


def cue_constants(source):
    """(file:line, name, value) of every text constant of the shared cue header."""
    path = os.path.join(source, CUES)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [(f"{CUES}:{number}", match.group(1), match.group(2))
                for number, line in enumerate(f, 1) for match in CUE_CONSTANT.finditer(line)]


def check(ctx):
    items = ctx.load_json(ITEMS)
    if items is None:
        return
    if not isinstance(items, list):
        ctx.problem(ITEMS, "(file)", "is not a JSON array of audio items")
        return
    ids, categories = set(), set()
    for index, item in enumerate(items):
        if not isinstance(item, dict) or not item.get("id"):
            ctx.problem(ITEMS, f"entry {index}", "has no id")
            continue
        label = f"entry {index} ({item['id']})"
        if item["id"] in ids:
            ctx.problem(ITEMS, label, "id listed twice")
        ids.add(item["id"])
        categories.add(item.get("category", ""))
        clip = item.get("clip")
        if not clip:
            ctx.problem(ITEMS, label, "has no clip")
        elif not ctx.resolves(clip, SOUND):
            ctx.problem(ITEMS, label, f"clip {clip} does not exist")

    for where, kind, name, is_prefix in code_uses(ctx.source):
        if kind == "category":
            if name not in categories:
                ctx.problem(where, f"category \"{name}\"", f"is stopped or counted in the code but no item in {ITEMS} has it")
        elif is_prefix:
            if not any(i.startswith(name) for i in ids):
                ctx.problem(where, f"id \"{name}…\"", f"is played by the code but no item id in {ITEMS} starts with it")
        elif name not in ids:
            ctx.problem(where, f"id \"{name}\"", f"is played by the code but {ITEMS} lacks it")

    for where, name, value in cue_constants(ctx.source):
        if name.endswith("_PREFIX"):
            if not any(i.startswith(value) for i in ids):
                ctx.problem(where, f"cue {name} \"{value}…\"", f"no item id in {ITEMS} starts with it")
        elif value not in ids and value not in categories:
            ctx.problem(where, f"cue {name} \"{value}\"", f"{ITEMS} has no item or category of that name")
