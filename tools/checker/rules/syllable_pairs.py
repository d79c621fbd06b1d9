"""The syllable pairs of the syllable games: the two syllables spell the word, its picture is there, and each
grade has enough pairs to fill its screens."""

PAIRS = "GameConfigurations/SyllablePairs.json"
PER_GRADE = 20


def check(ctx):
    pairs = ctx.load_json(PAIRS)
    if not isinstance(pairs, list):
        if pairs is not None:
            ctx.problem(PAIRS, "(file)", "is not a JSON array of syllable pairs")
        return
    counts = {grade: 0 for grade in (1, 2, 3, 4)}
    for index, pair in enumerate(pairs):
        pair = pair if isinstance(pair, dict) else {}
        label = f"entry {index} ({pair.get('word')})"
        if pair.get("grade") in counts:
            counts[pair["grade"]] += 1
        if not pair.get("left") or not pair.get("right") or pair["left"] + pair["right"] != pair.get("word"):
            ctx.problem(PAIRS, label, f"syllables {pair.get('left')!r} and {pair.get('right')!r} do not spell the word")
        if not ctx.resolves(pair.get("image", ""), {".png"}):
            ctx.problem(PAIRS, label, f"picture {pair.get('image')} does not exist")
    for grade, count in counts.items():
        if count < PER_GRADE:
            ctx.problem(PAIRS, f"grade {grade}", f"has {count} syllable pairs; needs {PER_GRADE}")
