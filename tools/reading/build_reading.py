#!/usr/bin/python3
"""Builds the reading content beside the words: graded sentences, letters with their sounds, each word's
first sound, and the word pairs (opposites, rhymes, singular and plural, look-alikes). Writes the game data
into GameConfigurations/ and the lists of clips to speak (the sentences; the sentence words and letters)
for tools/speech/speak_manifest.py, and prints the counts per grade.

Stops (exit 1) on a source the games could not use; spelling is the content checker's job."""
import argparse
import json
import os
import sys

import reading_sources as sources
import sound_checks

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from narrator import VOICE  # noqa: E402

# Grade-1 sentences are read a little slower, as for a first reader.
SLOW_VOICE = [*VOICE[:-1], "120"]
SENTENCE_CLIPS = "LoadableAssets/WordBridgeGame/sentences"
WORD_CLIPS = "LoadableAssets/WordBridgeGame/words"
LETTER_CLIPS = "LoadableAssets/Audios/Letters"
# A letter sound a child can hear and repeat; shorter ones were mostly cut as silence.
MIN_LETTER_SECONDS = 0.2


def write_json(path, data):
    """Writes the file only when its content changes, so the steps reading it run again only then."""
    text = json.dumps(data, ensure_ascii=False, indent=1)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".part"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def spoken_form(word, pronunciation, word_speech):
    """How the voice is told a word: the prompts' respelling, else the word lists' override, else the word."""
    return pronunciation.get(word) or word_speech.get(sources.clip_key(word)) or word


def spoken_sentence(text, pronunciation, word_speech):
    """The sentence with each word respelled where needed; punctuation stays for the voice's pauses."""
    spoken = []
    for token in text.split():
        core = token.strip(",;:.!?")
        spoken.append(token.replace(core, spoken_form(core, pronunciation, word_speech), 1) if core else token)
    return " ".join(spoken)


def sentence_records(sentences, pronunciation, word_speech):
    """The sentence data and the clips it needs: {asset path: text} for the whole sentences (normal and slow
    voice) and for each word form."""
    records, whole, slow, forms = [], {}, {}, {}
    numbers = {}
    for s in sentences:
        numbers[s.grade] = numbers.get(s.grade, 0) + 1
        name = f"Satz_{s.grade}_{numbers[s.grade]:03d}"
        (slow if s.grade == 1 else whole)[f"{SENTENCE_CLIPS}/{name}"] = (
            s.speech or spoken_sentence(s.text, pronunciation, word_speech))
        word_clips = []
        for word in s.words:
            key = sources.clip_key(word)
            forms[f"{WORD_CLIPS}/{key}"] = spoken_form(word, pronunciation, word_speech)
            word_clips.append(f"{WORD_CLIPS}/{key}")
        records.append({"grade": s.grade, "sentence": s.text, "words": s.words, "closingSign": s.closing_sign,
                        "audio": f"{SENTENCE_CLIPS}/{name}", "wordAudios": word_clips})
    return records, whole, slow, forms


def check_sounds(words, sentences, pronunciation, word_speech, checked_path):
    """Words of the lists and the sentences that the voice would say wrongly, but for those a person checked."""
    spoken = {w["word"]: spoken_form(w["word"], pronunciation, word_speech) for w in words}
    for sentence in sentences:
        for word in sentence.words:
            spoken.setdefault(word, spoken_form(word, pronunciation, word_speech))
    with open(checked_path, encoding="utf-8") as f:
        checked = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    known = {word.lower() for word in spoken}
    return [(w, p) for w, p in sound_checks.problems(spoken, known) if w not in checked]


def shared_first(clips, word_texts):
    """The clips whose text the word tool speaks too come first: it speaks them last, so the two steps, side
    by side, find each other's clips in the cache instead of both speaking them."""
    return dict(sorted(clips.items(), key=lambda clip: clip[1] not in word_texts))


def letter_records(letters):
    """Two records per letter row (capital and small form) and the sound and name clips."""
    records, clips = [], {}
    for letter in letters:
        key = sources.clip_key(letter.lower)
        sound = f"{LETTER_CLIPS}/Laut_{key}"
        clips[sound] = letter.sound
        name = ""
        if letter.is_single:
            name = f"{LETTER_CLIPS}/Name_{key}"
            # espeak-ng reads a lone capital as its name ("em").
            clips[name] = letter.upper or "Eszett"
        for character, similar in ((letter.upper, letter.similar_upper), (letter.lower, letter.similar_lower)):
            if not character:
                continue
            different = [d if character == letter.upper else d.lower() for d in letter.different]
            records.append({"character": character, "audioFilename": sound[len("LoadableAssets/Audios/"):],
                            "sound": sound, "name": name, "group": not letter.is_single,
                            "similar": similar, "notSimilar": different})
    return records, clips


def word_facts(first_sounds, pairs, basic):
    """One record per word: the sound it starts with, its plural where listed, the grades it is basic in."""
    plurals = {p["first"]["word"]: p["second"]["word"] for p in pairs["plurals"]}
    return [{"word": word, "firstSound": sound, "plural": plurals.get(word, ""), "basicGrades": basic.get(word, [])}
            for word, sound in first_sounds]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, help="the content/ folder")
    parser.add_argument("--words-json", required=True, help="the Words.json the word tool wrote")
    parser.add_argument("--words-list", required=True, help="the word tool's flat list, for speech overrides")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    try:
        with open(args.words_json, encoding="utf-8") as f:
            words = json.load(f)
        sentences = sources.read_sentences(os.path.join(args.content, "sentences", "sentences.tsv"))
        letters = sources.read_letters(os.path.join(args.content, "letters", "letters.tsv"))
        first = sources.first_sounds(words, letters, os.path.join(args.content, "letters", "first-sounds.tsv"))
        pairs = sources.read_pairs(os.path.join(args.content, "words", "pairs.tsv"), words)
        look_alikes = sources.read_look_alikes(os.path.join(args.content, "words", "look-alikes.tsv"), words)
        basic = sources.read_basic_vocabulary(os.path.join(args.content, "words", "basic-vocabulary.tsv"), words)
    except sources.SourceError as error:
        print(f"build_reading.py: {error}", file=sys.stderr)
        sys.exit(1)

    word_speech = sources.read_word_speech(args.words_list)
    with open(args.words_list, encoding="utf-8") as f:
        word_texts = {line.split("\t")[4] for line in f if line.count("\t") >= 4}
    with open(os.path.join(args.content, "speech", "pronunciation.json"), encoding="utf-8") as f:
        pronunciation = json.load(f)
    sentence_data, whole, slow, forms = sentence_records(sentences, pronunciation, word_speech)
    heard = check_sounds(words, sentences, pronunciation, word_speech,
                         os.path.join(args.content, "speech", "sounds-checked.txt"))
    if heard:
        for word, problem in heard:
            print(f"build_reading.py: {word}: {problem}; give it a pronunciation override", file=sys.stderr)
        sys.exit(1)
    letter_data, letter_clips = letter_records(letters)
    config = os.path.join(args.assets, "GameConfigurations")
    write_json(os.path.join(config, "Sentences.json"), sentence_data)
    write_json(os.path.join(config, "Letters.json"), letter_data)
    write_json(os.path.join(config, "WordFacts.json"), word_facts(first, pairs, basic))
    write_json(os.path.join(config, "SyllablePairs.json"), sources.syllable_pairs(words))
    write_json(os.path.join(config, "WordPairs.json"), {**pairs, "lookAlikes": look_alikes})

    def batch(name, voice, clips, **limits):
        paths = {os.path.join(args.assets, asset + ".ogg"): text for asset, text in clips.items()}
        return {"name": name, "voice": voice, "clips": paths, **limits}

    write_json(os.path.join(args.work, "speech-sentences.json"),
               [batch("sentences", VOICE, whole), batch("sentences-slow", SLOW_VOICE, slow)])
    write_json(os.path.join(args.work, "speech-words.json"),
               [batch("sentence-words", VOICE, shared_first(forms, word_texts)),
                batch("letters", VOICE, letter_clips, shortest=MIN_LETTER_SECONDS,
                      hint="hold the sound longer in letters.tsv")])

    for grade in sorted({s.grade for s in sentences}):
        count = sum(1 for s in sentences if s.grade == grade)
        in_grade = sum(1 for w in words if grade in w.get("grades", []))
        print(f"build_reading.py: grade {grade}: {in_grade} words, {count} sentences")
    print(f"build_reading.py: {len(letter_data)} letter entries, {len(forms)} sentence word forms, "
          f"{sum(len(v) for v in pairs.values())} word pairs, {len(look_alikes)} look-alike rows")


if __name__ == "__main__":
    main()
