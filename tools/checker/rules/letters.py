"""The letters of the letter games: every letter in capital and small form (ß small only) with its sound clip,
look-alike and plainly different distractors that neither repeat nor contain the letter, and a first sound
for every word that names a letter value."""

LETTERS = "GameConfigurations/Letters.json"
FIRST_SOUNDS = "GameConfigurations/WordFacts.json"
WORDS = "GameConfigurations/Words.json"
ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"


def check_entry(ctx, index, record):
    character = record.get("character", "")
    label = f"entry {index} ({character})"
    if not character:
        ctx.problem(LETTERS, f"entry {index}", "has no character")
        return
    sound = record.get("audioFilename", "")
    if not sound or not ctx.resolves("LoadableAssets/Audios/" + sound, {".ogg"}):
        ctx.problem(LETTERS, label, f"sound clip {sound!r} does not exist")
    if record.get("name") and not ctx.resolves(record["name"], {".ogg"}):
        ctx.problem(LETTERS, label, f"name clip {record['name']} does not exist")
    for kind in ("similar", "notSimilar"):
        distractors = record.get(kind) or []
        if not distractors:
            ctx.problem(LETTERS, label, f"has no {kind} distractors")
        if len(set(distractors)) != len(distractors):
            ctx.problem(LETTERS, label, f"{kind} distractors repeat: {distractors}")
        for distractor in distractors:
            if character.lower() in distractor.lower():
                ctx.problem(LETTERS, label, f"{kind} distractor \"{distractor}\" contains the letter")


def check(ctx):
    letters = ctx.load_json(LETTERS)
    if not isinstance(letters, list):
        if letters is not None:
            ctx.problem(LETTERS, "(file)", "is not a JSON array of letters")
        return
    for index, record in enumerate(letters):
        check_entry(ctx, index, record if isinstance(record, dict) else {})
    values = {r.get("character") for r in letters if isinstance(r, dict)}
    for letter in [*ALPHABET, *ALPHABET.lower(), "ß"]:
        if letter not in values:
            ctx.problem(LETTERS, "(file)", f"lacks the letter {letter}")

    first = ctx.load_json(FIRST_SOUNDS)
    words = ctx.load_json(WORDS, required=False)
    if not isinstance(first, list) or not isinstance(words, list):
        return
    sounds = {r.get("word"): r.get("firstSound") for r in first if isinstance(r, dict)}
    for record in words:
        word = record.get("word") if isinstance(record, dict) else None
        if word and sounds.get(word) not in values:
            ctx.problem(FIRST_SOUNDS, word, f"first sound {sounds.get(word)!r} is not a letter value")
