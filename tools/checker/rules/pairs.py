"""The word pairs (opposites, rhymes, singular and plural) and the speed-reading look-alikes: spelled right,
no word twice within one kind (a memory set drawn from it would hold two cards that match), pictures and
clips present, and enough look-alikes for five answers."""

PAIRS = "GameConfigurations/WordPairs.json"
KINDS = ("opposites", "rhymes", "plurals")
ANSWERS = 5


def check_card(ctx, label, card):
    word = card.get("word", "") if isinstance(card, dict) else ""
    if not word or not ctx.speller.correct(word):
        ctx.problem(PAIRS, label, f"misspelled word {word!r}")
    for field, extensions in (("picture", {".png"}), ("audio", {".ogg"})):
        path = card.get(field) if isinstance(card, dict) else None
        if path and not ctx.resolves(path, extensions):
            ctx.problem(PAIRS, label, f"{field} {path} does not exist")
    return word


def check(ctx):
    data = ctx.load_json(PAIRS)
    if not isinstance(data, dict):
        if data is not None:
            ctx.problem(PAIRS, "(file)", "is not a JSON object of pair lists")
        return
    for kind in KINDS:
        seen = {}
        for index, pair in enumerate(data.get(kind) or []):
            pair = pair if isinstance(pair, dict) else {}
            first = check_card(ctx, f"{kind} {index}", pair.get("first"))
            second = check_card(ctx, f"{kind} {index}", pair.get("second"))
            label = f"{kind} {index} ({first}, {second})"
            if first == second:
                ctx.problem(PAIRS, label, "pairs a word with itself")
            for word in (first, second):
                if word in seen:
                    ctx.problem(PAIRS, label, f"{word} is also in {kind} {seen[word]}")
                seen.setdefault(word, index)
        if not seen:
            ctx.problem(PAIRS, kind, "has no pairs")
    for index, row in enumerate(data.get("lookAlikes") or []):
        words = row.get("words") or [] if isinstance(row, dict) else []
        label = f"lookAlikes {index} ({', '.join(words)})"
        if len(words) < ANSWERS or len(set(words)) != len(words):
            ctx.problem(PAIRS, label, f"needs {ANSWERS} different words")
        for word in words:
            if not ctx.speller.correct(word):
                ctx.problem(PAIRS, label, f"misspelled word \"{word}\"")
        if not ctx.resolves(row.get("audio", ""), {".ogg"}):
            ctx.problem(PAIRS, label, f"clip {row.get('audio')} does not exist")
