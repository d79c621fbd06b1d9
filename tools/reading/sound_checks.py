"""Sounds espeak-ng gets wrong in new words, caught in the build: chs spoken as [ks] (Fuchs, Ochse, wachsen),
and st/sp at a compound joint spoken as [ʃt]/[ʃp] (Blei-stift, Zauber-stab). A word it flags needs a
pronunciation override ([[phonemes]]) that says it right."""
import subprocess

# Heads that start compounds; with the listed words they tell a joint from st/sp inside a stem (Fenster).
COMPOUND_HEADS = {"stab", "stift", "sturm", "strauß", "spiel", "station", "stein", "stern", "stuhl", "straße",
                  "stück", "stunde", "stadt", "strand", "stall", "stock", "stiefel", "spitze", "spur", "spiegel",
                  "sprung", "stempel", "stange", "stoff", "staub", "strom", "strumpf", "spaß", "sport", "speck",
                  "spritze", "spange", "schnuppe"}


def ipa_of(texts):
    """The IPA espeak-ng makes of each text (one line each)."""
    result = subprocess.run(["espeak-ng", "-q", "-v", "de", "--ipa"], input="\n".join(texts) + "\n",
                            capture_output=True, text=True, check=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(texts):
        raise RuntimeError(f"espeak-ng gave {len(lines)} transcriptions for {len(texts)} words")
    return [line.strip() for line in lines]


def joints(word, known):
    """Places where a known word starting with st or sp follows a first part of three letters or more."""
    lower = word.lower()
    return [i for i in range(3, len(lower) - 3)
            if lower[i:i + 2] in ("st", "sp") and (lower[i:] in known or lower[i:] in COMPOUND_HEADS)]


def problems(spoken, known):
    """(word, what is wrong) for every word of {word: text spoken} that espeak-ng would say wrongly."""
    words = sorted(spoken)
    found = []
    for word, ipa in zip(words, ipa_of([spoken[w] for w in words])):
        plain = ipa.replace("ˈ", "").replace("ˌ", "")
        lower = word.lower()
        if "chs" in lower.replace("chsch", "") and any(bad in plain for bad in ("xs", "çs", "xz", "çz")):
            found.append((word, f"chs is spoken as in {ipa}, not [ks]"))
        expected = len(joints(word, known)) + (1 if lower.startswith(("st", "sp")) else 0)
        if plain.count("ʃt") + plain.count("ʃp") < expected:
            found.append((word, f"st or sp at a compound joint is spoken as in {ipa}, not [ʃt] or [ʃp]"))
    return found
