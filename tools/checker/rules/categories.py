"""The category sets the sorting games offer together (content/words/category-sets.tsv): no word in two
categories of one set, and every category of a set holding words."""
import os

SETS = os.path.join("content", "words", "category-sets.tsv")
WORDS = "GameConfigurations/Words.json"
MIN_WORDS = 4


def read_sets(path):
    sets = []
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    for fields in rows[1:]:
        if len(fields) >= 2:
            sets.append((fields[0], [c.strip() for c in fields[1].split(",") if c.strip()]))
    return sets


def check(ctx):
    path = os.path.join(ctx.source, SETS)
    words = ctx.load_json(WORDS, required=False)
    if not os.path.exists(path) or not isinstance(words, list):
        return
    for name, categories in read_sets(path):
        members = {category: [] for category in categories}
        for record in words:
            if not isinstance(record, dict):
                continue
            inside = [c for c in record.get("categories") or [] if c in members]
            if len(inside) > 1:
                ctx.problem(SETS, f"set {name}", f"{record.get('word')} is in {' and '.join(inside)}")
            for category in inside:
                members[category].append(record.get("word"))
        for category, found in members.items():
            if len(found) < MIN_WORDS:
                ctx.problem(SETS, f"set {name}", f"category {category} has {len(found)} words; needs {MIN_WORDS}")
