"""The syllable bridge's content: every catalogue design and difficulty has enough words for a run without
repeats; each word is spelled right, no banned word (one inside it, read forwards, is the word the child
reads: a syllable SAU of Dinosaurier), has its picture and clip, and its school syllable split
(as the word tool made it) spells the word with as many syllables as it counts; the design has a symbol for
each count shown (one to four in grades 1 and 2, up to five later), the wrong counts differ from the right
one and from each other, and no task has more tiles than the scene has places."""
import os
import sys

DATA = "GameConfigurations/SyllableBridgeDataFile.json"
WORDS = "GameConfigurations/Words.json"
GAME_ID = "Game_SyllableBridge"
MIN_WORDS = 30
# The places for tiles in the scene.
MAX_TILES = 5
sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common")))

import readable_words  # noqa: E402
from games import THEME_GRADES  # noqa: E402


def max_syllables(grade):
    return 4 if grade <= 2 else 5


def _expected(ctx):
    for design, difficulty in ctx.game_configurations(GAME_ID):
        yield design, THEME_GRADES.get(str(design or "").split("_", 1)[-1], 4), difficulty


def _check_content(ctx, label, content, grade, tiles, splits, banned):
    word = content.get("word", "")
    count = content.get("syllables")
    others = content.get("otherSyllables", [])
    parts = content.get("parts", [])
    highest = max_syllables(grade)
    if ctx.misspelled(word):
        ctx.problem(DATA, label, f"misspelled word \"{word}\"")
    if not readable_words.task_word_allowed(word, banned, both_ways=False):
        ctx.problem(DATA, label, "is a banned word")
    if not ctx.resolves("LoadableAssets/Images/" + content.get("imageFilename", ""), {".png"}):
        ctx.problem(DATA, label, f"picture {content.get('imageFilename')} does not exist")
    if not ctx.resolves("LoadableAssets/Audios/" + content.get("audioFilename", ""), {".ogg", ".wav"}):
        ctx.problem(DATA, label, f"clip {content.get('audioFilename')} does not exist")
    if not isinstance(count, int) or not 1 <= count <= highest:
        ctx.problem(DATA, label, f"counts {count} syllables; the design shows 1 to {highest}")
    if "".join(parts) != word or len(parts) != count:
        ctx.problem(DATA, label, f"split {'-'.join(parts)} does not spell the word in {count} syllables")
    elif word in splits and splits[word] != parts:
        ctx.problem(DATA, label, f"split {'-'.join(parts)} is not the checked split {'-'.join(splits[word])}")
    if any(not isinstance(k, int) or not 1 <= k <= highest for k in others):
        ctx.problem(DATA, label, f"wrong tiles {others} lie outside 1 to {highest}")
    if count in others or len(set(others)) != len(others):
        ctx.problem(DATA, label, f"wrong tiles {others} repeat a count")
    if len(others) + 1 > tiles:
        ctx.problem(DATA, label, f"needs {len(others) + 1} tiles; the data set has {tiles}")


def check(ctx):
    data = ctx.load_json(DATA, required=False)
    if data is None:
        return
    words = ctx.load_json(WORDS, required=False) or []
    splits = {w.get("word"): w.get("syllables") for w in words if isinstance(w, dict)}
    try:
        banned = readable_words.banned_words(ctx.source)
    except OSError as error:
        ctx.problem(DATA, "(lists)", f"cannot read the banned words: {error}")
        banned = set()
    sets = {}
    for record in data if isinstance(data, list) else []:
        for data_set in record.get("dataSets", []) if isinstance(record, dict) else []:
            sets.setdefault((record.get("gameID"), data_set.get("id")), data_set)
    for design, grade, difficulty in _expected(ctx):
        entry = f"{design} difficulty {difficulty}"
        data_set = sets.get((design, difficulty))
        if data_set is None:
            ctx.problem(DATA, entry, "has no words")
            continue
        tiles = data_set.get("itemCount", 0)
        if not isinstance(tiles, int) or not 2 <= tiles <= MAX_TILES:
            ctx.problem(DATA, entry, f"shows {tiles} tiles; the scene has places for 2 to {MAX_TILES}")
            tiles = MAX_TILES
        contents = data_set.get("contents", [])
        if len({c.get("word") for c in contents}) < MIN_WORDS:
            ctx.problem(DATA, entry, f"has {len(contents)} words; needs {MIN_WORDS}")
        for index, content in enumerate(contents):
            _check_content(ctx, f"{entry} word {index} ({content.get('word')})", content, grade, tiles, splits, banned)
