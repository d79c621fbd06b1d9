"""The reading sources on small files: first sounds heard, not spelled; sentences split into their words with
the respellings the voice needs; and each unusable row stopping the build with its file and line."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

READING_DIR = os.environ.get("QUILLET_READING_DIR") or os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools", "reading")
sys.path.insert(0, os.path.abspath(READING_DIR))
sys.path.insert(0, os.path.abspath(os.path.join(READING_DIR, "..", "speech")))

import build_reading  # noqa: E402
import reading_sources as sources  # noqa: E402
import speak_manifest  # noqa: E402

LETTERS = ("upper\tlower\tsound\tsimilarUpper\tsimilarLower\tdifferent\n"
           "A\ta\t[[a:]]\tH\to\tS\nF\tf\t[[f::]]\tE\tt\tO\nS\ts\t[[s::]]\tZ\tz\tT\nV\tv\t[[f::]]\tW\tw\tO\n"
           "\tß\t[[s::]]\t\tb\tO\nSch\tsch\t[[S::]]\tSt\tst\tAu\nSt\tst\t[[St]]\tSp\tsp\tAu\nEi\tei\t[[aI]]\tIe\tie\tSt\n")


class ReadingSources(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def letters(self):
        return sources.read_letters(self.write("letters.tsv", LETTERS))

    def test_first_sound_is_the_sound_heard(self):
        overrides = self.write("first.tsv", "word\tsound\nVogel\tF\n")
        words = [{"word": w} for w in ("Vogel", "Schule", "Stern", "Sonne", "Eis", "Apfel", "fahren", "Ärztin")]
        letters = self.letters() + [sources.Letter("Ä", "ä", "[[E:]]", [], [], [])]
        self.assertEqual(dict(sources.first_sounds(words, letters, overrides)),
                         {"Vogel": "F", "Schule": "Sch", "Stern": "St", "Sonne": "S", "Eis": "Ei", "Apfel": "A",
                          "fahren": "F", "Ärztin": "Ä"})

    def test_a_word_whose_letters_hide_its_first_sound_needs_a_person(self):
        overrides = self.write("first.tsv", "word\tsound\n")
        for word in ("Vulkan", "Clown", "Chor"):
            with self.subTest(word), self.assertRaisesRegex(sources.SourceError, f"{word} needs its first sound"):
                sources.first_sounds([{"word": word}], self.letters(), overrides)
        with self.assertRaisesRegex(sources.SourceError, "first.tsv:2: 'Q' is not a letter value"):
            sources.first_sounds([], self.letters(), self.write("first.tsv", "word\tsound\nQualle\tQ\n"))

    def test_sentences_keep_their_commas_and_respell_words_for_the_voice(self):
        path = self.write("s.tsv", "grade\tsentence\n3\tWir spielen draußen, bis der Mond scheint.\n")
        sentence = sources.read_sentences(path)[0]
        self.assertEqual(sentence.words, ["Wir", "spielen", "draußen", "bis", "der", "Mond", "scheint"])
        self.assertEqual(sentence.closing_sign, ".")
        spoken = build_reading.spoken_sentence(sentence.text, {"draußen": "[[dr'aUs@n]]"}, {"mond": "[[m'o:nt]]"})
        self.assertEqual(spoken, "Wir spielen [[dr'aUs@n]], bis der [[m'o:nt]] scheint.")
        records, whole, slow, forms = build_reading.sentence_records([sentence], {}, {"mond": "[[m'o:nt]]"})
        self.assertEqual(records[0]["wordAudios"][5], "LoadableAssets/WordBridgeGame/words/mond")
        self.assertEqual(forms["LoadableAssets/WordBridgeGame/words/mond"], "[[m'o:nt]]")
        self.assertEqual(list(whole), ["LoadableAssets/WordBridgeGame/sentences/Satz_3_001"])
        self.assertEqual(slow, {})

    def test_each_letter_row_gives_both_forms_and_the_sound_clip(self):
        records, clips = build_reading.letter_records(self.letters())
        by_character = {r["character"]: r for r in records}
        self.assertEqual(by_character["sch"]["similar"], ["st"])
        self.assertEqual(by_character["Sch"]["notSimilar"], ["Au"])
        self.assertEqual(by_character["sch"]["notSimilar"], ["au"])
        self.assertNotIn("", by_character)  # ß has no capital form
        self.assertEqual(by_character["ß"]["audioFilename"], "Letters/Laut_ß")
        self.assertEqual(clips["LoadableAssets/Audios/Letters/Laut_sch"], "[[S::]]")
        self.assertEqual(by_character["Sch"]["name"], "")

    def test_syllable_pairs_name_the_words_that_would_make_a_third(self):
        def noun(word, syllables):
            return {"word": word, "kind": "noun", "picture": "p", "grades": [1], "syllables": syllables}
        words = [noun("Hase", ["Ha", "se"]), noun("Honig", ["Ho", "nig"]), noun("Hose", ["Ho", "se"]),
                 noun("Igel", ["I", "gel"]), noun("Hund", ["Hund"])]
        avoid = {p["word"]: p["avoid"] for p in sources.syllable_pairs(words)}
        # Ho- of Honig with -se of Hase is Hose; Hose and Honig share their left syllable.
        self.assertEqual(avoid, {"Hase": ["Honig"], "Honig": ["Hase", "Hose"], "Hose": ["Honig"], "Igel": []})

    def test_a_letter_sound_cut_to_a_click_is_too_short(self):
        clips = []
        for seconds in ("0.05", "0.5"):
            clips.append(os.path.join(self.dir, f"tone{seconds}.ogg"))
            subprocess.run(["sox", "-n", clips[-1], "synth", seconds, "sine", "220"], check=True)
        self.assertEqual([clip for clip, _ in speak_manifest.too_short(clips, build_reading.MIN_LETTER_SECONDS)],
                         [clips[0]])

    def test_unusable_rows_name_file_and_line(self):
        words = [{"word": "Maus", "audio": "LoadableAssets/Audios/Maus"}, {"word": "Haus"}]
        cases = [
            (sources.read_sentences, "grade\tsentence\n1\tDie Maus ist klein\n", "s.tsv:2: 'Die Maus ist klein' does not end"),
            (sources.read_sentences, "grade\tsentence\n5\tDie Maus ist klein.\n", "s.tsv:2: grade '5' is not 1 to 4"),
            (sources.read_sentences, "grade\tsentence\n1\tKomm mit!\n1\tKomm mit!\n", "s.tsv:3: 'Komm mit!' is listed twice"),
            (sources.read_letters, "upper\tlower\tsound\tsimilarUpper\tsimilarLower\tdifferent\nM\tm\tmmm\tN\tn\tO\n",
             "s.tsv:2: a letter needs its small form and its sound as"),
            (lambda p: sources.read_pairs(p, words), "kind\tfirst\tsecond\nrhyme\tMaus\tLaus\n",
             "s.tsv:2: Laus is not in the word lists"),
            (lambda p: sources.read_pairs(p, words), "kind\tfirst\tsecond\nsynonym\tMaus\tHaus\n", "s.tsv:2: unknown kind"),
            (lambda p: sources.read_look_alikes(p, words), "word\tlookAlikes\nLaus\tMaus,Haus\n",
             "s.tsv:2: Laus is not in the word lists"),
            (sources.read_sentences, "grade\ttext\n1\tKomm mit!\n", "s.tsv:1: the header lacks sentence"),
            (lambda p: sources.read_basic_vocabulary(p, [{"word": "Maus", "grades": [2]}]), "grade\twords\n1\tMaus\n",
             "s.tsv:2: Maus is not a grade-1 word of the word lists"),
        ]
        for read, text, message in cases:
            with self.subTest(message), self.assertRaises(sources.SourceError) as caught:
                read(self.write("s.tsv", text))
            self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
