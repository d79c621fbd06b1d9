"""The word data the games load: every word spelled right, its syllables spelling it, and its picture and
clip present."""

WORDS = "GameConfigurations/Words.json"
ARTICLES = ("der", "die", "das")


def check(ctx):
    words = ctx.load_json(WORDS)
    if words is None:
        return
    if not isinstance(words, list):
        ctx.problem(WORDS, "(file)", "is not a JSON array of words")
        return
    for index, record in enumerate(words):
        word = record.get("word") if isinstance(record, dict) else None
        if not isinstance(word, str) or not word:
            ctx.problem(WORDS, f"entry {index}", "has no word")
            continue
        label = f"entry {index} ({word})"
        if not ctx.speller.correct(word):
            ctx.problem(WORDS, label, "misspelled word (not in the dictionary nor the project word list)")
        if record.get("kind") == "noun" and record.get("article") not in ARTICLES:
            ctx.problem(WORDS, label, "a noun without der, die or das")
        syllables = record.get("syllables")
        if not isinstance(syllables, list) or "".join(syllables) != word:
            ctx.problem(WORDS, label, f"syllables {syllables!r} do not spell the word")
        grades = record.get("grades")
        if not isinstance(grades, list) or not grades or any(g not in (1, 2, 3, 4) for g in grades):
            ctx.problem(WORDS, label, "needs grades from 1 to 4")
        for category in record.get("categories") or []:
            if not isinstance(category, str) or not ctx.speller.correct(category):
                ctx.problem(WORDS, label, f"misspelled category {category!r}")
        picture = record.get("picture")
        if record.get("kind") == "noun" and not picture:
            ctx.problem(WORDS, label, "a noun without a picture")
        if picture and not ctx.resolves(picture, {".png"}):
            ctx.problem(WORDS, label, f"picture {picture} does not exist")
        audio = record.get("audio")
        if not audio or not ctx.resolves(audio, {".ogg"}):
            ctx.problem(WORDS, label, f"clip {audio} does not exist")
