"""The bookworm's level data: every catalogue design and difficulty has its worms (enough for a run without
repeats), no worm holds more than 7 words (a worm has eight filler runs and uses one more than it has
words), grade 1 plays no sentences, no sentence word also reads across two others side by side (UNS ERKLÄRT shows
UNSER; only a word's own tiles find it), every word is spelled right, written without ß, can be heard (its clip
exists), is no banned word and reads none backwards (a worm shows each word inside runs of letters that are
read both ways); the list of words the fillers must not spell is there, with every banned word among them
named (the game keeps those off the worm after gaps close too)."""
import os
import sys

LEVELS = "GameConfigurations/Bookworm.json"
HIDDEN = "GameConfigurations/BookwormHiddenWords.json"
WORDS = "GameConfigurations/Words.json"
SENTENCES = "GameConfigurations/Sentences.json"
MIN_WORMS = 20
MAX_WORDS = 7
CLOSING_SIGNS = (".", "!", "?")
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.abspath(os.path.join(TOOLS, "common")))

import puzzle_content  # noqa: E402
import readable_words  # noqa: E402


def _grade(design_id):
    themes = ("Underwater", "Jungle", "Fantasy", "Space")
    theme = str(design_id).split("_", 1)[-1]
    return themes.index(theme) + 1 if theme in themes else None


def _clips(ctx):
    """Every word's clip, from the words file and the graded sentences."""
    clips = {}
    for entry in ctx.load_json(WORDS, required=False) or []:
        if isinstance(entry, dict) and entry.get("audio"):
            clips[entry.get("word")] = entry["audio"]
    for sentence in ctx.load_json(SENTENCES, required=False) or []:
        if isinstance(sentence, dict):
            for word, clip in zip(sentence.get("words", []), sentence.get("wordAudios", [])):
                clips.setdefault(word, clip)
    return clips


def _check_worm(ctx, banned, clips, label, worm, grade):
    words = worm.get("wordsToFind", [])
    if not words:
        ctx.problem(LEVELS, label, "has no words")
    if len(words) > MAX_WORDS:
        ctx.problem(LEVELS, label, f"has {len(words)} words; a worm holds at most {MAX_WORDS}")
    if worm.get("isSentence"):
        if grade == 1:
            ctx.problem(LEVELS, label, "is a sentence; grade 1 plays words only")
        if worm.get("closingSign") not in CLOSING_SIGNS:
            ctx.problem(LEVELS, label, f"sentence has the closing sign {worm.get('closingSign')!r}")
    if worm.get("isSentence"):
        for word, (first, second) in readable_words.reads_across(words):
            ctx.problem(LEVELS, label, f"{word} also reads across {first} {second}, where dragging it finds nothing")
    for word in words:
        puzzle_content.check_spelling(ctx, LEVELS, label, word, "worms")
        if banned is not None and not readable_words.task_word_allowed(word, banned, both_ways=True):
            ctx.problem(LEVELS, label, f"{word} is or reads backwards a banned word")
        clip = clips.get(word)
        if not clip or not ctx.resolves(clip):
            ctx.problem(LEVELS, label, f"{word} has no clip")


def check(ctx):
    levels = ctx.load_json(LEVELS, required=False)
    if levels is None:
        return
    try:
        banned = readable_words.banned_words(ctx.source)
    except OSError as error:
        ctx.problem(LEVELS, "(lists)", f"cannot read the banned words: {error}")
        banned = None
    hidden = ctx.load_json(HIDDEN)
    if hidden is not None and not (isinstance(hidden, dict) and hidden.get("words")):
        ctx.problem(HIDDEN, "(file)", "lists no words")
    elif hidden is not None and banned is not None:
        # The game keeps these off the worm, fresh and once found words have left it.
        missing = sorted(banned.words - set(hidden.get("banned", [])))
        if missing:
            ctx.problem(HIDDEN, "(file)", f"lacks {len(missing)} banned words, e.g. {', '.join(missing[:5])}")
    clips = _clips(ctx)
    offered = puzzle_content.catalogue_configurations(ctx, LEVELS, levels, "Game_Bookworm", "worms")
    for design, entry, configuration in offered:
        worms = configuration.get("worms", [])
        if len(worms) < MIN_WORMS:
            ctx.problem(LEVELS, entry, f"has {len(worms)} worms, fewer than {MIN_WORMS}")
        for index, worm in enumerate(worms):
            label = f"{entry} worm {index} ({' '.join(worm.get('wordsToFind', []))})"
            _check_worm(ctx, banned, clips, label, worm, _grade(design))
