"""The game catalogue: complete entries, ids 1 and 2 among the difficulties, unique first design ids, enough
games per grade, German texts spelled right, and every picture and video an entry names."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))
from games import THEMES  # noqa: E402

CATALOGUE = "GameInfo/GameInfoList.json"
TEXT_FIELDS = ("id", "gameTitle", "shortInfo", "icon", "smallThumb", "largeThumb", "loadingScreen", "tutorialVideo")
MIN_GAMES_PER_GRADE = 9
PICTURE = {".png"}
VIDEO = {".mp4", ".webm", ".mkv"}
FILES = (
    ("icon", "Textures/GameIcons/", PICTURE),
    ("smallThumb", "Textures/GameThumbs/", PICTURE),
    ("largeThumb", "Textures/GameThumbs/", PICTURE),
    ("loadingScreen", "Textures/LoadingScreens/", PICTURE),
    ("tutorialVideo", "LoadableAssets/IntroVideos/", VIDEO),
)


def theme_names(entry):
    names = []
    for theme in entry.get("themes") or []:
        if isinstance(theme, int) and 1 <= theme <= 4:
            names.append(THEMES[theme - 1])
        else:
            names.append(theme)
    return names


def check_difficulties(ctx, label, difficulties):
    if not isinstance(difficulties, list) or not difficulties:
        ctx.problem(CATALOGUE, label, "has no difficulties")
        return
    ids = []
    for number, difficulty in enumerate(difficulties):
        where = f"{label} difficulty {number}"
        if not isinstance(difficulty, dict):
            ctx.problem(CATALOGUE, where, "is not an object")
            continue
        if not isinstance(difficulty.get("id"), int):
            ctx.problem(CATALOGUE, where, "has no integer id")
        ids.append(difficulty.get("id"))
        name = difficulty.get("name")
        if not isinstance(name, str) or not name:
            ctx.problem(CATALOGUE, where, "has no name")
        else:
            for word in ctx.misspelled(name):
                ctx.problem(CATALOGUE, where, f"misspelled word \"{word}\" in the name")
        limit = difficulty.get("timeLimit")
        if not isinstance(limit, (int, float)) or isinstance(limit, bool) or limit <= 0:
            ctx.problem(CATALOGUE, where, "needs a time limit above 0 seconds")
    for needed in (1, 2):
        if needed not in ids:
            ctx.problem(CATALOGUE, label, f"lacks difficulty id {needed}")
    if len(ids) != len(set(ids)):
        ctx.problem(CATALOGUE, label, "has a difficulty id twice")


def check(ctx):
    entries = ctx.load_json(CATALOGUE)
    if entries is None:
        return
    if not isinstance(entries, list):
        ctx.problem(CATALOGUE, "(file)", "is not a JSON array of games")
        return
    first_designs = {}
    offered = {theme: [] for theme in THEMES}
    for index, entry in enumerate(entries):
        if not isinstance(entry, dict):
            ctx.problem(CATALOGUE, f"entry {index}", "is not an object")
            continue
        label = f"entry {index} ({entry.get('id', 'no id')})"
        for field in TEXT_FIELDS:
            value = entry.get(field)
            if not isinstance(value, str) or not value:
                ctx.problem(CATALOGUE, label, f"missing field \"{field}\"")
        for field in ("gameTitle", "shortInfo"):
            if isinstance(entry.get(field), str):
                for word in ctx.misspelled(entry[field]):
                    ctx.problem(CATALOGUE, label, f"misspelled word \"{word}\" in {field}")
        check_difficulties(ctx, label, entry.get("difficulties"))

        themes = theme_names(entry)
        if not themes:
            ctx.problem(CATALOGUE, label, "missing field \"themes\"")
        for theme in themes:
            if theme not in THEMES:
                ctx.problem(CATALOGUE, label, f"unknown theme {theme!r}")
            elif entry.get("id") in offered[theme]:
                ctx.problem(CATALOGUE, label, f"offers {entry.get('id')} a second time in {theme}")
            else:
                offered[theme].append(entry.get("id"))

        designs = entry.get("graphicDesigns")
        if not isinstance(designs, list) or not designs or not isinstance(designs[0], dict) \
                or not designs[0].get("id"):
            ctx.problem(CATALOGUE, label, "missing field \"graphicDesigns\" (at least one design with an id)")
        else:
            first = designs[0]["id"]
            if first in first_designs:
                ctx.problem(CATALOGUE, label, f"first design id \"{first}\" is also the first of {first_designs[first]}")
            else:
                first_designs[first] = label

        for field, folder, extensions in FILES:
            value = entry.get(field)
            if isinstance(value, str) and value and not ctx.resolves(folder + value, extensions):
                ctx.problem(CATALOGUE, label, f"{field} names {folder}{value}, which does not exist")

    for theme, games in offered.items():
        if len(games) < MIN_GAMES_PER_GRADE:
            ctx.problem(CATALOGUE, theme, f"offers {len(games)} games, fewer than {MIN_GAMES_PER_GRADE}")
