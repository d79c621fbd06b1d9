"""The graded sentences: spelled right, a capital first letter and a closing sign, a length that fits the
grade, enough of them per grade, and a clip for the whole sentence and for every word."""

SENTENCES = "GameConfigurations/Sentences.json"
# Words per sentence a grade reads, and how many sentences each grade needs.
LENGTHS = {1: (2, 4), 2: (3, 5), 3: (5, 8), 4: (5, 10)}
PER_GRADE = 60


def check(ctx):
    sentences = ctx.load_json(SENTENCES)
    if not isinstance(sentences, list):
        if sentences is not None:
            ctx.problem(SENTENCES, "(file)", "is not a JSON array of sentences")
        return
    counts = {grade: 0 for grade in LENGTHS}
    for index, record in enumerate(sentences):
        text = record.get("sentence", "") if isinstance(record, dict) else ""
        label = f"entry {index} ({text})"
        if not text:
            ctx.problem(SENTENCES, f"entry {index}", "has no sentence")
            continue
        grade = record.get("grade")
        if grade not in LENGTHS:
            ctx.problem(SENTENCES, label, f"grade {grade!r} is not 1 to 4")
            continue
        counts[grade] += 1
        words = record.get("words") or []
        low, high = LENGTHS[grade]
        if not low <= len(words) <= high:
            ctx.problem(SENTENCES, label, f"has {len(words)} words; grade {grade} reads {low} to {high}")
        if not text[0].isupper():
            ctx.problem(SENTENCES, label, "does not start with a capital letter")
        if text[-1] != record.get("closingSign") or text[-1] not in ".!?":
            ctx.problem(SENTENCES, label, "does not end with its closing sign . ! or ?")
        if " ".join(words) != text[:-1].replace(",", ""):
            ctx.problem(SENTENCES, label, f"words {words} are not the sentence's words in order")
        for word in ctx.misspelled(text):
            ctx.problem(SENTENCES, label, f"misspelled word \"{word}\"")
        if not ctx.resolves(record.get("audio", ""), {".ogg"}):
            ctx.problem(SENTENCES, label, f"sentence clip {record.get('audio')} does not exist")
        clips = record.get("wordAudios") or []
        if len(clips) != len(words):
            ctx.problem(SENTENCES, label, f"has {len(clips)} word clips for {len(words)} words")
        for word, clip in zip(words, clips):
            if not ctx.resolves(clip, {".ogg"}):
                ctx.problem(SENTENCES, label, f"word \"{word}\": clip {clip} does not exist")
    for grade, count in counts.items():
        if count < PER_GRADE:
            ctx.problem(SENTENCES, f"grade {grade}", f"has {count} sentences; needs {PER_GRADE}")
