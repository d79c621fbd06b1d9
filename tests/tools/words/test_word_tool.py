"""The word tool on small lists: a clean list becomes the words JSON, and each broken row fails the build
with a message naming the file, line and word. Small pattern and gender files keep each run fast; the
syllable rules on the real patterns are tested in syllabifier_test.cpp."""
import json
import os
import shutil
import subprocess
import tempfile
import unittest

TOOL = os.environ.get("QUILLET_WORDS_TOOL", "quillet_words")
HEADER = "word\tarticle\tpicture\tgrades\tcategories\tsyllables\tspeech\n"
CLEAN = ("Igel\tder\t1f994\t1-2\tTiere,Wald\t\t\n"
         "Familie\tdie\t1f46a\t2\tMenschen\tFa-mi-li-e\t\n"
         "Giraffe\tdie\t1f992\t2-3\tTiere\t\t[[gir'af@]]\n")


class WordTool(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.patterns = os.path.join(self.dir, "hyph.dic")
        self.genders = os.path.join(self.dir, "genders.txt")
        with open(self.patterns, "w", encoding="latin-1") as f:
            f.write("ISO8859-1\n")
        with open(self.genders, "w", encoding="utf-8") as f:
            f.write("Igel {m} [zool.] | Igel {pl} :: hedgehog | hedgehogs\nFamilie {f} :: family\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_tool(self, nouns, verbs="word\tpicture\tgrades\nlaufen\t\t2-3\n"):
        paths = {}
        for name, text in (("nouns.tsv", HEADER + nouns), ("verbs.tsv", verbs)):
            paths[name] = os.path.join(self.dir, name)
            with open(paths[name], "w", encoding="utf-8") as f:
                f.write(text)
        self.json = os.path.join(self.dir, "Words.json")
        return subprocess.run(
            [TOOL, "--hyphen", self.patterns, "--aff", "/usr/share/hunspell/de_DE.aff",
             "--dic", "/usr/share/hunspell/de_DE.dic", "--genders", self.genders,
             "--nouns", paths["nouns.tsv"], "--verbs", paths["verbs.tsv"],
             "--json", self.json, "--list", os.path.join(self.dir, "words.list")],
            capture_output=True, text=True)

    def test_clean_list_becomes_the_words_json(self):
        result = self.run_tool(CLEAN)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.json, encoding="utf-8") as f:
            words = {w["word"]: w for w in json.load(f)}
        self.assertEqual(words["Igel"]["syllables"], ["I", "gel"])
        self.assertEqual(words["Igel"]["categories"], ["Tiere", "Wald"])
        self.assertEqual(words["Familie"]["syllables"], ["Fa", "mi", "li", "e"])
        self.assertEqual(words["Giraffe"]["picture"], "LoadableAssets/Images/Giraffe")
        self.assertEqual(words["laufen"]["kind"], "verb")
        self.assertEqual(words["laufen"]["picture"], "")
        self.assertEqual(words["laufen"]["audio"], "LoadableAssets/Audios/laufen")

    def test_each_broken_row_fails_with_file_line_and_word(self):
        cases = [
            ("misspelled word", "Iegel\tder\t1f994\t1\t\t\t\n", "nouns.tsv:2: Iegel: not in the spelling dictionary"),
            ("wrong article", "Igel\tdie\t1f994\t1\t\t\t\n", "nouns.tsv:2: Igel: article \"die\" but the gender list has \"der\""),
            ("noun in lower case", "igel\tder\t1f994\t1\t\t\t\n", "nouns.tsv:2: igel: a noun starts with a capital letter"),
            ("word listed twice", "Igel\tder\t1f994\t1\t\t\t\nIGEL\tder\t1f415\t1\t\t\t\n",
             "nouns.tsv:3: IGEL: capital letter inside the word"),
            ("same picture twice", "Igel\tder\t1f994\t1\t\t\t\nHund\tder\t1f994\t1\t\t\t\n",
             "nouns.tsv:3: Hund: picture 1f994 is also the picture of Igel"),
            ("override that does not spell the word", "Igel\tder\t1f994\t1\t\tI-gl\t\n",
             "nouns.tsv:2: Igel: syllable override \"I-gl\" does not spell the word"),
            ("misspelled category", "Igel\tder\t1f994\t1\tTeire\t\t\n", "nouns.tsv:2: Igel: category \"Teire\""),
            ("bad grades", "Igel\tder\t1f994\t0\t\t\t\n", "nouns.tsv:2: Igel: grades \"0\""),
        ]
        for name, nouns, expected in cases:
            with self.subTest(name):
                result = self.run_tool(nouns)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(expected, result.stderr)

    def test_verb_with_a_nouns_picture_fails(self):
        # A picture game showing the hedgehog could not tell "Igel" from the verb.
        result = self.run_tool(CLEAN, verbs="word\tpicture\tgrades\nlaufen\t1f994\t2\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("verbs.tsv:2: laufen: picture 1f994 is also the picture of Igel", result.stderr)

    def test_drawn_pictures_are_one_per_word(self):
        result = self.run_tool(CLEAN + "Esel\tder\tdrawn\t1\t\t\t\n", verbs="word\tpicture\tgrades\nlaufen\tdrawn\t2\n")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_verb_with_capital_fails(self):
        result = self.run_tool(CLEAN, verbs="word\tpicture\tgrades\nLaufen\t\t2\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("verbs.tsv:2: Laufen: a verb is written in lower case", result.stderr)


if __name__ == "__main__":
    unittest.main()
