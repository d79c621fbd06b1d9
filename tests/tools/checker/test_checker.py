"""Each checker rule on a small fixture: a valid assets tree passes, and each break is reported with the
file and the entry it concerns."""
import json
import os
import shutil
import sys
import tempfile
import unittest

CHECKER_DIR = os.environ.get("QUILLET_CHECKER_DIR") or os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools", "checker")
sys.path.insert(0, os.path.abspath(CHECKER_DIR))
sys.path.insert(0, os.path.abspath(os.path.join(CHECKER_DIR, "..", "common")))

import checker  # noqa: E402
import readable_words  # noqa: E402

THEMES = ("Underwater", "Jungle", "Fantasy", "Space")
GAMES = ("WordGrid", "Bookworm", "Syllables", "SyllableBridge", "Memory", "Packing", "Ball", "Kettle", "Snapshot")
CODE = """void Play(Engine::AudioManager* audio, int n)
{
    audio->Play("switch");
    audio->Play("Spielende_0" + std::to_string(n));
    Engine::AudioManager::Main()->StopCategory("Effects");
    animator.Play("Idle");
}
"""
CUES = """inline constexpr const char* EFFECTS = "Effects";
inline constexpr const char* SWITCH = "switch";
inline constexpr const char* MOTIVATION_PREFIX = "Spielende_0";
"""


def touch(root, relative):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").close()


def write_json(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)


def read_json(root, relative):
    with open(os.path.join(root, relative), encoding="utf-8") as f:
        return json.load(f)


def catalogue():
    entries = []
    for theme in THEMES:
        for game in GAMES:
            entries.append({
                "id": "Game_" + game, "gameTitle": "Wortgitter", "shortInfo": "Finde alle Wörter!",
                "icon": game, "smallThumb": game + "_Small", "largeThumb": game + "_Large",
                "loadingScreen": theme, "tutorialVideo": game,
                "difficulties": [{"id": 1, "name": "Leicht", "timeLimit": 90.0},
                                 {"id": 2, "name": "Schwer", "timeLimit": 80.0}],
                "themes": [theme], "graphicDesigns": [{"id": f"{game}_{theme}", "title": "Wortgitter"}]})
    return entries


class CheckerRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.speller = checker.Speller("/usr/share/hunspell/de_DE.aff", "/usr/share/hunspell/de_DE.dic", ["Koala"])

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.assets = os.path.join(self.root, "assets")
        self.source = os.path.join(self.root, "source")
        write_json(self.assets, "GameInfo/GameInfoList.json", catalogue())
        for game in GAMES:
            for name in ("Textures/GameIcons/{}.png", "Textures/GameThumbs/{}_Small.png",
                         "Textures/GameThumbs/{}_Large.png", "LoadableAssets/IntroVideos/{}.mp4"):
                touch(self.assets, name.format(game))
        for theme in THEMES:
            touch(self.assets, f"Textures/LoadingScreens/{theme}.png")
        write_json(self.assets, "Audio/AudioItems.json", [
            {"id": "switch", "clip": "Audio/Effects/switch", "category": "Effects", "volume": 0.6},
            {"id": "Spielende_01", "clip": "Audio/Motivation/Spielende_01", "category": "Motivation"}])
        touch(self.assets, "Audio/Effects/switch.ogg")
        touch(self.assets, "Audio/Motivation/Spielende_01.ogg")
        write_json(self.assets, "GameConfigurations/Words.json", [
            {"word": "Koala", "kind": "noun", "article": "der", "syllables": ["Ko", "a", "la"],
             "picture": "LoadableAssets/Images/Koala", "audio": "LoadableAssets/Audios/Koala", "grades": [1, 2]}])
        touch(self.assets, "LoadableAssets/Images/Koala.png")
        touch(self.assets, "LoadableAssets/Audios/Koala.ogg")
        write_json(self.assets, "GameConfigurations/Packing.json", {"sets": [{"picture": "LoadableAssets/Images/Koala"}]})
        self.reading_fixture()
        self.memory_sets()
        write_json(self.source, "content/speech/prompts.json", [{"id": "gradeSelection", "text": "Hallo! Tippe auf deine Klasse."}])
        write_json(self.source, "content/speech/pronunciation.json", {"Puzzle": "Passel"})
        self.write_source("content/lists/banned-words.txt", "# banned\nneger\nkot\nsau\n")
        self.write_source("content/lists/short-words.txt", "tor\n")
        for table, header in (("nouns", "word\tarticle\tpicture\tgrades"), ("verbs", "word\tpicture\tgrades"),
                              ("adjectives", "word\tpicture\tgrades")):
            rows = {"nouns": "Hund\tder\t1f415\t1-2\nMaus\tdie\t1f42d\t1\n", "verbs": "gehen\t\t2-3\n",
                    "adjectives": ""}[table]
            self.write_source(f"content/words/{table}.tsv", f"# {table}\n{header}\n{rows}")
        os.makedirs(os.path.join(self.source, "src", "ui"))
        with open(os.path.join(self.source, "src", "ui", "Cues.cpp"), "w") as f:
            f.write(CODE)
        self.write_source("src/core/AudioCues.h", CUES)

    def write_source(self, relative, text):
        path = os.path.join(self.source, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def reading_fixture(self):
        """Sixty sentences per grade, every letter with its clip, a few word pairs and a category set."""
        sentences = {1: ["Die", "Maus", "ist", "klein"], 2: ["Der", "Hund", "ist", "groß"],
                     3: ["Der", "Koala", "schläft", "im", "Baum"], 4: ["Der", "Koala", "schläft", "gern", "im", "Baum"]}
        records = []
        for grade, words in sentences.items():
            for _ in range(60):
                records.append({"grade": grade, "sentence": " ".join(words) + ".", "words": words, "closingSign": ".",
                                "audio": "LoadableAssets/WordBridgeGame/sentences/Satz",
                                "wordAudios": [f"LoadableAssets/WordBridgeGame/words/{w.lower()}" for w in words]})
                for w in words:
                    touch(self.assets, f"LoadableAssets/WordBridgeGame/words/{w.lower()}.ogg")
        touch(self.assets, "LoadableAssets/WordBridgeGame/sentences/Satz.ogg")
        write_json(self.assets, "GameConfigurations/Sentences.json", records)
        alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜabcdefghijklmnopqrstuvwxyzäöüß"
        letters = [{"character": c, "audioFilename": "Letters/Laut", "name": "",
                    "similar": [alphabet[(i + 1) % len(alphabet)]], "notSimilar": [alphabet[(i + 2) % len(alphabet)]]}
                   for i, c in enumerate(alphabet)]
        letters.append({"character": "Ei", "audioFilename": "Letters/Laut", "similar": ["Ie"], "notSimilar": ["M"]})
        touch(self.assets, "LoadableAssets/Audios/Letters/Laut.ogg")
        write_json(self.assets, "GameConfigurations/Letters.json", letters)
        koala = {"word": "Koala", "picture": "LoadableAssets/Images/Koala", "audio": "LoadableAssets/Audios/Koala"}
        write_json(self.assets, "GameConfigurations/WordPairs.json", {
            "opposites": [{"first": {"word": "groß"}, "second": {"word": "klein"}}],
            "rhymes": [{"first": {"word": "Maus"}, "second": {"word": "Haus"}}],
            "plurals": [{"first": koala, "second": {"word": "Bäume"}}],
            "lookAlikes": [{"audio": "LoadableAssets/Audios/Koala", "words": ["Maus", "Haus", "Laus", "Mais", "Maul"]}]})
        write_json(self.assets, "GameConfigurations/SyllablePairs.json", [
            {"grade": g, "word": "Koala", "left": "Ko", "right": "ala", "image": "LoadableAssets/Images/Koala", "avoid": []}
            for g in (1, 2, 3, 4) for _ in range(20)])
        os.makedirs(os.path.join(self.source, "content", "words"), exist_ok=True)
        with open(os.path.join(self.source, "content", "words", "category-sets.tsv"), "w", encoding="utf-8") as f:
            f.write("set\tcategories\nTiere\tZoo,Wald\n")
        words = read_json(self.assets, "GameConfigurations/Words.json")
        words += [{**words[0], "word": w, "syllables": [w], "categories": [c]} for w, c in
                  (("Löwe", "Zoo"), ("Affe", "Zoo"), ("Tiger", "Zoo"), ("Zebra", "Zoo"), ("Igel", "Wald"),
                   ("Fuchs", "Wald"), ("Wolf", "Wald"), ("Reh", "Wald"))]
        write_json(self.assets, "GameConfigurations/Words.json", words)
        write_json(self.assets, "GameConfigurations/WordFacts.json", [{"word": w["word"], "firstSound": w["word"][0]} for w in words])

    def test_reading_content(self):
        """Each kind of reading content breaks its rule on a small change, naming the file and the entry."""
        def sentence(index, **change):
            return lambda: self.edit("GameConfigurations/Sentences.json", lambda d: d[index].update(change))

        def letter(index, **change):
            return lambda: self.edit("GameConfigurations/Letters.json", lambda d: d[index].update(change))

        def pairs(change):
            return lambda: self.edit("GameConfigurations/WordPairs.json", change)

        cases = [
            ("misspelled sentence", sentence(0, sentence="Die Mause ist klein.", words=["Die", "Mause", "ist", "klein"]),
             "Sentences.json: entry 0 (Die Mause ist klein.): misspelled word \"Mause\""),
            ("small first letter", sentence(1, sentence="die Maus ist klein."),
             "Sentences.json: entry 1 (die Maus ist klein.): does not start with a capital letter"),
            ("no closing sign", sentence(2, sentence="Die Maus ist klein"),
             "Sentences.json: entry 2 (Die Maus ist klein): does not end with its closing sign"),
            ("too long for grade 1", sentence(3, sentence="Die Maus ist sehr klein.", words=["Die", "Maus", "ist", "sehr", "klein"]),
             "Sentences.json: entry 3 (Die Maus ist sehr klein.): has 5 words; grade 1 reads 2 to 4"),
            ("word without clip", lambda: os.remove(os.path.join(self.assets, "LoadableAssets/WordBridgeGame/words/maus.ogg")),
             "Sentences.json: entry 0 (Die Maus ist klein.): word \"Maus\": clip LoadableAssets/WordBridgeGame/words/maus does not exist"),
            ("too few sentences", lambda: self.edit("GameConfigurations/Sentences.json", lambda d: d.pop()),
             "Sentences.json: grade 4: has 59 sentences; needs 60"),
            ("distractor holding the letter", letter(59, similar=["Eis"]),
             "Letters.json: entry 59 (Ei): similar distractor \"Eis\" contains the letter"),
            ("no plain distractors", letter(0, notSimilar=[]), "Letters.json: entry 0 (A): has no notSimilar distractors"),
            ("missing letter", lambda: self.edit("GameConfigurations/Letters.json", lambda d: d.pop(1)),
             "Letters.json: (file): lacks the letter B"),
            ("missing sound clip", lambda: os.remove(os.path.join(self.assets, "LoadableAssets/Audios/Letters/Laut.ogg")),
             "Letters.json: entry 0 (A): sound clip 'Letters/Laut' does not exist"),
            ("word without first sound", lambda: self.edit("GameConfigurations/WordFacts.json", lambda d: d.pop(0)),
             "WordFacts.json: Koala: first sound None is not a letter value"),
            ("word twice in one kind", pairs(lambda d: d["rhymes"].append({"first": {"word": "Haus"}, "second": {"word": "Laus"}})),
             "WordPairs.json: rhymes 1 (Haus, Laus): Haus is also in rhymes 0"),
            ("misspelled plural", pairs(lambda d: d["plurals"][0]["second"].update(word="Koalase")),
             "WordPairs.json: plurals 0: misspelled word 'Koalase'"),
            ("too few look-alikes", pairs(lambda d: d["lookAlikes"][0]["words"].pop()),
             "WordPairs.json: lookAlikes 0 (Maus, Haus, Laus, Mais): needs 5 different words"),
            ("syllables that do not spell the word",
             lambda: self.edit("GameConfigurations/SyllablePairs.json", lambda d: d[0].update(right="la")),
             "SyllablePairs.json: entry 0 (Koala): syllables 'Ko' and 'la' do not spell the word"),
            ("word in two categories of a set", lambda: self.edit("GameConfigurations/Words.json",
                                                                  lambda d: d[1]["categories"].append("Wald")),
             "content/words/category-sets.tsv: set Tiere: Löwe is in Zoo and Wald"),
        ]
        for name, breaks, expected in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                breaks()
                problems = self.problems()
                self.assertTrue(any(expected in p for p in problems), f"expected {expected!r}, got {problems}")

    def memory_sets(self, change=None):
        """Two sets per difficulty, a picture and its word on each pair, half as many again as a deal turns."""
        def pairs(count):
            return [{"contents1": {"id": i, "text": "", "imageFilename": "Koala", "audioFilename": "Koala"},
                     "contents2": {"id": i, "text": "Koala", "imageFilename": "", "audioFilename": "Koala"}}
                    for i in range(1, count + 1)]
        data = [{"gameID": f"Memory_{t}", "sets": [{"difficulty": d, "setID": d * 10 + n, "pairs": pairs(9 if d == 1 else 12)}
                                                 for d in (1, 2) for n in (1, 2)]} for t in THEMES]
        if change:
            change(data[0])
        write_json(self.assets, "GameConfigurations/MemoryDataFile.json", data)

    def speed_reading(self, change=None, change_places=None):
        """Two tasks per difficulty with five answers, and one place per answer."""
        task = {"audioFilename": "Koala", "hintText": "", "words": ["Koala", "Hund", "Maus", "Haus", "Rose"],
                "imageFilenames": []}
        data = [{"gameID": f"SpeedReading_{t}", "sets": [{"difficulty": d, "showCorrectAnswer": True,
                                                       "contents": [dict(task), dict(task)]} for d in (1, 2)]}
                for t in THEMES]
        places = [{"id": f"SpeedReading_{t}", "positions": [
            {"difficulty": d, "coordinates": [{"x": i, "y": 0} for i in range(3 if d == 1 else 5)]} for d in (1, 2)]}
            for t in THEMES]
        if change:
            change(data[0]["sets"][1])
        if change_places:
            change_places(places[0]["positions"][1])
        write_json(self.assets, "GameConfigurations/SpeedReadingDataFile.json", data)
        write_json(self.assets, "GameConfigurations/SpeedReadingObjectPositions.json", places)

    def test_speed_reading_tasks_and_places(self):
        self.edit("GameInfo/GameInfoList.json", lambda entries: entries.extend(
            dict(e, id="Game_SpeedReading", graphicDesigns=[{"id": e["graphicDesigns"][0]["id"].replace("WordGrid", "SpeedReading"),
                                                             "title": "Blitzlesen"}])
            for e in list(entries) if e["id"] == "Game_WordGrid"))
        self.speed_reading()
        self.assertEqual([p for p in self.problems() if p.startswith("GameConfigurations/SpeedReading")], [])

        def task(**fields):
            return lambda s: s["contents"][1].update(fields)

        cases = [
            ("one task", lambda s: s["contents"].pop(), "DataFile.json: SpeedReading_Underwater difficulty 2: has 1 tasks"),
            ("no set", lambda s: s.update(difficulty=3), "SpeedReading_Underwater difficulty 2: has 0 tasks"),
            ("too few answers", task(words=["Koala", "Hund", "Maus", "Haus"]), "task 1: has 4 answers, the difficulty shows 5"),
            ("answer twice", task(words=["Koala", "Hund", "Maus", "Haus", "Hund"]), "task 1: offers an answer twice"),
            ("misspelled answer", task(words=["Koala", "Hnud", "Maus", "Haus", "Rose"]), "misspelled word 'Hnud'"),
            ("banned answer", task(words=["Koala", "Kot", "Maus", "Haus", "Rose"]), "task 1: 'Kot' is a banned word"),
            ("missing clip", task(audioFilename="Hund"), "task 1: clip 'Hund' does not exist"),
            ("missing picture", task(words=[], imageFilenames=["Koala"] * 4 + ["Kaola"]), "picture Kaola does not exist"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                self.speed_reading(change)
                found = self.problems()
                self.assertTrue(any(message in p and p.startswith("GameConfigurations/SpeedReading") for p in found),
                                f"{message!r} not in {found}")
        for name, change in (("a place too few", lambda p: p["coordinates"].pop()),
                             ("no places", lambda p: p.update(difficulty=3))):
            with self.subTest(name):
                self.speed_reading(change_places=change)
                found = self.problems()
                self.assertTrue(any(p.startswith("GameConfigurations/SpeedReadingObjectPositions.json: SpeedReading_Underwater "
                                                  "difficulty 2: has") for p in found), found)

    def test_memory_card_sets(self):
        def card(s, p, n, **fields):
            return lambda r: r["sets"][s]["pairs"][p][f"contents{n}"].update(fields)

        cases = [
            ("one set id", lambda r: r["sets"][1].update(setID=11), "Memory_Underwater difficulty 1: has 1 set ids"),
            ("no set for a difficulty", lambda r: r.update(sets=r["sets"][:2]), "Memory_Underwater difficulty 2: has 0 set ids"),
            ("no more pairs than a deal", lambda r: r["sets"][2].update(pairs=r["sets"][2]["pairs"][:8]),
             "has 8 pairs; a deal turns 8, and only more let its deals differ"),
            ("cards of different ids", card(0, 1, 2, id=9), "pair 1: its two cards have different ids"),
            ("pair id twice", lambda r: [c.update(id=1) for c in r["sets"][0]["pairs"][2].values()], "id 1 is also on another pair"),
            ("missing picture", card(0, 0, 1, imageFilename="Kaola"), "picture Kaola does not exist"),
            ("misspelled word", card(0, 0, 2, text="Kaola"), "misspelled word 'Kaola'"),
            ("banned word", card(0, 0, 2, text="Kot"), "card 2: 'Kot' is a banned word"),
            ("empty card", card(0, 0, 1, imageFilename=""), "card 1: shows neither a word nor a picture"),
            ("missing clip", card(0, 0, 2, audioFilename="Hund"), "clip 'Hund' does not exist"),
            ("missing design", lambda r: r.update(gameID="Memory_Moon"), "Memory_Underwater: has no card sets"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                self.memory_sets(change)
                found = self.problems()
                self.assertTrue(any(message in p and p.startswith("GameConfigurations/MemoryDataFile.json") for p in found),
                                f"{message!r} not in {found}")

    def tearDown(self):
        shutil.rmtree(self.root)

    def problems(self):
        return checker.run(self.assets, self.source, self.speller)

    def edit(self, relative, change):
        data = read_json(self.assets, relative)
        change(data)
        write_json(self.assets, relative, data)

    def test_valid_fixture_passes(self):
        self.assertEqual(self.problems(), [])

    def test_word_grid_level_data(self):
        grid = {"signs": ["H U N D X", "E I S Q W", "R T Z P L", "M K J V B", "C F G Y A"]}

        def puzzles(count=20):
            return [{"wordsToFind": ["Hund", "Eis"], "gridVariations": [grid, grid]} for _ in range(count)]

        def levels(change=None):
            data = {"levels": [{"theme": f"WordGrid_{t}", "configurations": [
                {"difficulty": d, "columns": 5, "rows": 5, "grids": puzzles()} for d in (1, 2)]} for t in THEMES]}
            if change:
                change(data["levels"][0]["configurations"][0])
            write_json(self.assets, "GameConfigurations/WordGrid.json", data)

        levels()
        self.assertEqual(self.problems(), [])
        cases = [
            ("too few puzzles", lambda c: c.update(grids=puzzles(19)), "difficulty 1: has 19 puzzles"),
            ("one layout", lambda c: c["grids"][0].update(gridVariations=[grid]), "puzzle 0 (Hund, Eis): has 1 layouts"),
            ("misspelled word", lambda c: c["grids"][1].update(wordsToFind=["Hnud"]), "misspelled word \"Hnud\""),
            ("word not in the grid", lambda c: c["grids"][2].update(wordsToFind=["Maus"]), "Maus lies 0 times"),
            ("short row", lambda c: c["grids"][3].update(gridVariations=[grid, {"signs": ["H U N"]}]), "has 3 letters"),
            ("missing difficulty", lambda c: c.update(difficulty=3), "WordGrid_Underwater difficulty 1: has no puzzles"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                levels(change)
                found = self.problems()
                self.assertTrue(any(message in p and p.startswith("GameConfigurations/WordGrid.json") for p in found),
                                f"{message!r} not in {found}")

    def test_word_grid_readings(self):
        """What a child reads in a grid: no banned word along any drag, no real word hidden along a line."""
        def grids(rows, words):
            puzzles = [{"wordsToFind": words, "gridVariations": [{"signs": rows}] * 2} for _ in range(20)]
            write_json(self.assets, "GameConfigurations/WordGrid.json", {"levels": [
                {"theme": f"WordGrid_{t}", "configurations": [
                    {"difficulty": d, "columns": 5, "rows": 5, "grids": puzzles} for d in (1, 2)]} for t in THEMES]})

        rest = ["W E I S Q", "R T Z P L", "M K J V B", "C F G Y A"]
        cases = [
            ("a banned word inside a puzzle word read forwards", ["S A U N A", *rest], ["Sauna", "Eis"], None),
            ("a puzzle word that reads a banned word backwards", ["R E G E N", *rest], ["Regen", "Eis"],
             "Regen is or reads backwards a banned word"),
            ("a word placed backwards shows its banned reverse", ["N E G E R", *rest], ["Regen", "Eis"],
             "reads the banned word NEGER from 0x0 to 4x0"),
            ("filler spelling a banned word backwards", ["H U N D X", "E I S Q W", "T O K P L", "M J J V B", "C F G Y A"],
             ["Hund", "Eis"], "reads the banned word KOT from 2x2 to 0x2"),
            ("a banned word around a bend", ["H U N D X", "E I S K W", "R T Z O T", "M K J V B", "C F G Y A"],
             ["Hund", "Eis"], "reads the banned word KOT from 3x1 to 4x2"),
            ("a filler letter three times in a row", ["H U N D X", "E I S Q W", "T T T P L", "M K J V B", "C F G Y A"],
             ["Hund", "Eis"], "reads the banned word TTT from 0x2 to 2x2"),
            ("filler hiding a short word left to right", ["H U N D X", "E I S Q W", "T O R P L", "M K J V B", "C F G Y A"],
             ["Hund", "Eis"], "hides the word TOR from 0x2 to 2x2"),
            ("filler hiding an app word down a column", ["H U N D M", "E I S Q A", "R T Z P U", "W K J V S", "C F G Y B"],
             ["Hund", "Eis"], "hides the word MAUS from 4x0 to 4x3"),
            ("a short word read only right to left is not hidden",
             ["H U N D X", "E I S Q W", "R O T P L", "M W J V B", "C F G Y A"], ["Hund", "Eis"], None),
        ]
        for name, rows, words, message in cases:
            with self.subTest(name):
                grids(rows, words)
                found = [p for p in self.problems() if p.startswith("GameConfigurations/WordGrid.json")]
                if message is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(message in p for p in found), f"{message!r} not in {found}")

    def test_bookworm_level_data(self):
        """Worms of the fixture's words (Koala has its clip, the sentences' words theirs)."""
        words = {"wordsToFind": ["Koala", "Maus"], "isSentence": False, "closingSign": ""}
        sentence = {"wordsToFind": ["Der", "Koala", "schläft", "im", "Baum"], "isSentence": True, "closingSign": "."}

        def levels(change=None, theme="Jungle"):
            data = {"levels": [{"theme": f"Bookworm_{t}", "configurations": [
                {"difficulty": d, "worms": [dict(words) for _ in range(20)] + ([] if t == "Underwater" else [dict(sentence)])}
                for d in (1, 2)]} for t in THEMES]}
            if change:
                index = THEMES.index(theme)
                change(data["levels"][index]["configurations"][0])
            write_json(self.assets, "GameConfigurations/Bookworm.json", data)

        banned = sorted(readable_words.banned_words(self.source).words)
        write_json(self.assets, "GameConfigurations/BookwormHiddenWords.json", {"words": banned + ["TOR"], "banned": banned})
        levels()
        self.assertEqual([p for p in self.problems() if "Bookworm" in p], [])
        cases = [
            ("eight words", lambda c: c["worms"][0].update(wordsToFind=["Maus"] * 8),
             "worm 0 (Maus Maus Maus Maus Maus Maus Maus Maus): has 8 words; a worm holds at most 7", "Jungle"),
            ("too few worms", lambda c: c.update(worms=c["worms"][:5]), "difficulty 1: has 5 worms, fewer than 20", "Jungle"),
            ("a sentence in grade 1", lambda c: c["worms"].append(dict(sentence)), "is a sentence; grade 1 plays words only",
             "Underwater"),
            ("misspelled", lambda c: c["worms"][1].update(wordsToFind=["Koala", "Muas"]), "misspelled word \"Muas\"", "Jungle"),
            ("no clip", lambda c: c["worms"][2].update(wordsToFind=["Katze"]), "Katze has no clip", "Jungle"),
            ("banned backwards", lambda c: c["worms"][3].update(wordsToFind=["Tok"]), "Tok is or reads backwards a banned word",
             "Jungle"),
            ("missing difficulty", lambda c: c.update(difficulty=3), "Bookworm_Space difficulty 1: has no worms", "Space"),
            ("a sentence word across two others",
             lambda c: c["worms"].append({"wordsToFind": ["Unser", "Lehrer", "hat", "uns", "erklärt"],
                                          "isSentence": True, "closingSign": "."}),
             "Unser also reads across uns erklärt", "Jungle"),
        ]
        for name, change, message, theme in cases:
            with self.subTest(name):
                levels(change, theme)
                found = self.problems()
                self.assertTrue(any(message in p and p.startswith("GameConfigurations/Bookworm.json") for p in found),
                                f"{message!r} not in {found}")
        write_json(self.assets, "GameConfigurations/BookwormHiddenWords.json", {"words": banned, "banned": ["KOT"]})
        levels()
        lacking = f"GameConfigurations/BookwormHiddenWords.json: (file): lacks {len(banned) - 1} banned words"
        self.assertTrue(any(p.startswith(lacking) for p in self.problems()), lacking)
        os.remove(os.path.join(self.assets, "GameConfigurations/BookwormHiddenWords.json"))
        levels()
        self.assertIn("GameConfigurations/BookwormHiddenWords.json: (file): missing", self.problems())
    def test_syllable_bridge_content(self):
        words = ["Hund", "Maus", "Baum", "Haus", "Ball", "Bett", "Buch", "Fisch", "Hut", "Mond", "Stern", "Tisch",
                 "Zug", "Kuh", "Schaf", "Brot", "Eis", "Ei", "Hand", "Fuß", "Kopf", "Bus", "Boot", "Zelt", "Schuh",
                 "Glas", "Topf", "Korb", "Bär", "Pferd"]
        for word in words:
            touch(self.assets, f"LoadableAssets/Images/{word}.png")
            touch(self.assets, f"LoadableAssets/Audios/{word}.ogg")

        def contents():
            return [{"word": w, "syllables": 1, "parts": [w], "imageFilename": w, "audioFilename": w,
                     "otherSyllables": [2, 3]} for w in words]

        def data(change=None):
            records = [{"gameID": f"SyllableBridge_{t}", "dataSets": [
                {"id": d, "itemCount": 3, "contents": contents()} for d in (1, 2)]} for t in THEMES]
            if change:
                change(records[0]["dataSets"][0])
            write_json(self.assets, "GameConfigurations/SyllableBridgeDataFile.json", records)

        def first(**fields):
            return lambda s: s["contents"][0].update(fields)

        data()
        self.assertEqual(self.problems(), [])
        cases = [
            ("misspelled word", first(word="Hnud", parts=["Hnud"]), "word 0 (Hnud): misspelled word \"Hnud\""),
            ("banned word", first(word="Kot", parts=["Kot"]), "word 0 (Kot): is a banned word"),
            ("missing picture", first(imageFilename="Nichts"), "picture Nichts does not exist"),
            ("missing clip", first(audioFilename="Nichts"), "clip Nichts does not exist"),
            ("more syllables than grade 1 shows", first(word="Koala", syllables=5, parts=["Ko", "a", "l", "a", "x"]),
             "counts 5 syllables; the design shows 1 to 4"),
            ("split not spelling the word", first(parts=["Hu", "nd"]), "split Hu-nd does not spell the word in 1 syllables"),
            ("split not the checked one", first(word="Koala", syllables=2, parts=["Koa", "la"], otherSyllables=[1, 3]),
             "split Koa-la is not the checked split Ko-a-la"),
            ("wrong tile with the right count", first(otherSyllables=[1, 2]), "wrong tiles [1, 2] repeat a count"),
            ("wrong tile without a symbol", first(otherSyllables=[2, 7]), "wrong tiles [2, 7] lie outside 1 to 4"),
            ("more tiles than the data set shows", first(otherSyllables=[2, 3, 4]), "needs 4 tiles; the data set has 3"),
            ("more tiles than places", lambda s: s.update(itemCount=6), "shows 6 tiles; the scene has places for 2 to 5"),
            ("too few words", lambda s: s.update(contents=contents()[:29]), "has 29 words; needs 30"),
            ("missing difficulty", lambda s: s.update(id=3), "SyllableBridge_Underwater difficulty 1: has no words"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                data(change)
                found = self.problems()
                self.assertTrue(any(message in p and p.startswith("GameConfigurations/SyllableBridgeDataFile.json")
                                    for p in found), f"{message!r} not in {found}")

    def test_each_break_is_reported_with_file_and_entry(self):
        def code(text):
            with open(os.path.join(self.source, "src", "ui", "Cues.cpp"), "a") as f:
                f.write(text)

        def remove(relative):
            return lambda: os.remove(os.path.join(self.assets, relative))

        def words(change):
            return lambda: self.edit("GameConfigurations/Words.json", lambda d: change(d[0]))

        def game(index, change):
            return lambda: self.edit("GameInfo/GameInfoList.json", lambda d: change(d[index]))

        cases = [
            ("misspelled word", words(lambda w: w.update(word="Kaola", syllables=["Ka", "o", "la"])),
             "GameConfigurations/Words.json: entry 0 (Kaola): misspelled word"),
            ("misspelled title", game(3, lambda e: e.update(gameTitle="Silbenbrüke")),
             "GameInfo/GameInfoList.json: entry 3 (Game_SyllableBridge): misspelled word \"Silbenbrüke\""),
            ("misspelled spoken text", lambda: write_json(self.source, "content/speech/prompts.json",
                                                          [{"id": "gradeSelection", "text": "Tipe auf deine Klasse."}]),
             "content/speech/prompts.json: gradeSelection: misspelled word \"Tipe\""),
            ("syllables that do not spell the word", words(lambda w: w.update(syllables=["Ko", "la"])),
             "GameConfigurations/Words.json: entry 0 (Koala): syllables"),
            ("missing picture", remove("LoadableAssets/Images/Koala.png"),
             "GameConfigurations/Words.json: entry 0 (Koala): picture LoadableAssets/Images/Koala does not exist"),
            ("missing clip", remove("LoadableAssets/Audios/Koala.ogg"),
             "GameConfigurations/Words.json: entry 0 (Koala): clip LoadableAssets/Audios/Koala does not exist"),
            ("missing icon", remove("Textures/GameIcons/Memory.png"),
             "GameInfo/GameInfoList.json: entry 4 (Game_Memory): icon names Textures/GameIcons/Memory"),
            ("missing loading screen", remove("Textures/LoadingScreens/Jungle.png"),
             "GameInfo/GameInfoList.json: entry 9 (Game_WordGrid): loadingScreen names Textures/LoadingScreens/Jungle"),
            ("missing video", remove("LoadableAssets/IntroVideos/Ball.mp4"),
             "GameInfo/GameInfoList.json: entry 6 (Game_Ball): tutorialVideo names LoadableAssets/IntroVideos/Ball"),
            ("missing audio clip", remove("Audio/Effects/switch.ogg"),
             "Audio/AudioItems.json: entry 0 (switch): clip Audio/Effects/switch does not exist"),
            ("missing catalogue field", game(2, lambda e: e.pop("shortInfo")),
             "GameInfo/GameInfoList.json: entry 2 (Game_Syllables): missing field \"shortInfo\""),
            ("missing graphic designs", game(2, lambda e: e.update(graphicDesigns=[])),
             "GameInfo/GameInfoList.json: entry 2 (Game_Syllables): missing field \"graphicDesigns\""),
            ("missing difficulty id 2", game(5, lambda e: e["difficulties"].pop()),
             "GameInfo/GameInfoList.json: entry 5 (Game_Packing): lacks difficulty id 2"),
            ("duplicated first design id", game(10, lambda e: e["graphicDesigns"][0].update(id="WordGrid_Jungle")),
             "GameInfo/GameInfoList.json: entry 10 (Game_Bookworm): first design id \"WordGrid_Jungle\" is also the first of entry 9"),
            ("too few games in a grade", lambda: self.edit("GameInfo/GameInfoList.json", lambda d: d.pop(0)),
             "GameInfo/GameInfoList.json: Underwater: offers 8 games"),
            ("id the code plays", lambda: code('void Fanfare(Engine::AudioManager& audio) { audio.Play("fanfare"); }\n'),
             "src/ui/Cues.cpp:8: id \"fanfare\": is played by the code but Audio/AudioItems.json lacks it"),
            ("id prefix the code builds", lambda: code('void Intro(Engine::AudioManager* audio) { audio->Play("Game_Intro_" + n); }\n'),
             "src/ui/Cues.cpp:8: id \"Game_Intro_…\": is played by the code but no item id"),
            ("cue constant", lambda: self.write_source("src/core/AudioCues.h",
                                                'inline constexpr const char* FANFARE = "fanfare";\n'),
             "src/core/AudioCues.h:1: cue FANFARE \"fanfare\": Audio/AudioItems.json has no item or category"),
            ("category the code stops", lambda: code('void Hush(Engine::AudioManager* audio) { audio->StopCategory("Speech"); }\n'),
             "src/ui/Cues.cpp:8: category \"Speech\": is stopped or counted in the code"),
            ("picture named by a content file", remove("LoadableAssets/Images/Koala.png"),
             "GameConfigurations/Packing.json: sets[0].picture: names LoadableAssets/Images/Koala, which does not exist"),
        ]
        for name, breaks, expected in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                breaks()
                problems = self.problems()
                self.assertTrue(any(p.startswith(expected) for p in problems),
                                f"expected a problem starting with {expected!r}, got {problems}")

    def test_missing_catalogue_is_reported(self):
        os.remove(os.path.join(self.assets, "GameInfo/GameInfoList.json"))
        self.assertIn("GameInfo/GameInfoList.json: (file): missing", self.problems())


if __name__ == "__main__":
    unittest.main()
