"""The build's one list of games and grade themes (tools/common/games.json)."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "games.json"), encoding="utf-8") as _file:
    _LIST = json.load(_file)

# Theme names in grade order: grade n is THEMES[n - 1].
THEMES = tuple(_LIST["themes"])
THEME_GRADES = {theme: grade for grade, theme in enumerate(THEMES, start=1)}
# Game names without the "Game_" of their catalogue ids.
GAMES = tuple(game["name"] for game in _LIST["games"])
