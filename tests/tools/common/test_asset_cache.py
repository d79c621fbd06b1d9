"""The asset cache: a key changes with every input it is made from, a clip or picture comes from the cache
only when made from the same inputs, and what it serves is byte for byte what a fresh run makes."""
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

TOOLS_DIR = os.path.abspath(os.environ.get("QUILLET_TOOLS_DIR") or os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools"))
sys.path.insert(0, os.path.join(TOOLS_DIR, "common"))
sys.path.insert(0, os.path.join(TOOLS_DIR, "speech"))

import asset_cache  # noqa: E402
import narrator  # noqa: E402
import svgpng  # noqa: E402

VOICE = ["-v", "de+f3", "-p", "60", "-s", "130"]
DRAWING = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" '
           'height="20"><rect width="40" height="20" fill="#c04020"/><image xlink:href="part.svg" width="20" '
           'height="20"/></svg>\n')
PART = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="{r}"/></svg>\n'


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Keys(unittest.TestCase):
    def test_every_input_makes_another_key(self):
        base = asset_cache.key("speech", "tool-1", VOICE, "Der Hund")
        self.assertEqual(base, asset_cache.key("speech", "tool-1", VOICE, "Der Hund"))
        others = [asset_cache.key("speech", "tool-1", VOICE, "Der Hund."),
                  asset_cache.key("speech", "tool-1", [*VOICE[:-1], "120"], "Der Hund"),
                  asset_cache.key("speech", "tool-2", VOICE, "Der Hund"),
                  asset_cache.key("picture", "tool-1", VOICE, "Der Hund"),
                  # The parts' boundaries count: "ab" + "c" is not "a" + "bc".
                  asset_cache.key("speech", "tool-1", VOICE, "Der ", "Hund")]
        self.assertNotIn(base, others)
        self.assertNotEqual(asset_cache.key("p", "t", b"ab", b"c"), asset_cache.key("p", "t", b"a", b"bc"))

    def test_the_tool_identity_follows_the_scripts_and_versions(self):
        with tempfile.TemporaryDirectory() as work:
            script = os.path.join(work, "speak.sh")
            with open(script, "w", encoding="utf-8") as f:
                f.write("sox in out\n")
            before = asset_cache.identity("espeak-ng 1.51", files=[script])
            self.assertNotEqual(before, asset_cache.identity("espeak-ng 1.52", files=[script]))
            with open(script, "w", encoding="utf-8") as f:
                f.write("sox -R in out\n")
            self.assertNotEqual(before, asset_cache.identity("espeak-ng 1.51", files=[script]))

    def test_a_program_updated_in_place_is_another_program(self):
        with tempfile.TemporaryDirectory() as work:
            program = os.path.join(work, "render")
            with open(program, "w", encoding="utf-8") as f:
                f.write("#!/bin/sh\n")
            os.chmod(program, 0o755)
            with mock.patch.dict(os.environ, {"PATH": work + os.pathsep + os.environ["PATH"]}):
                before = asset_cache.program_identity("render")
                os.utime(program, ns=(0, 10**18))
                self.assertNotEqual(before, asset_cache.program_identity("render"))
        self.assertIn("libvorbisenc", asset_cache.sox_identity())

    def test_the_folder_is_the_configured_one_else_the_users_cache(self):
        with mock.patch.dict(os.environ, {"QUILLET_ASSET_CACHE": "/c/q", "XDG_CACHE_HOME": "/x"}):
            self.assertEqual(asset_cache.folder(), "/c/q")
        with mock.patch.dict(os.environ, {"QUILLET_ASSET_CACHE": "", "XDG_CACHE_HOME": "/x"}):
            self.assertEqual(asset_cache.folder(), "/x/quillet")
        with mock.patch.dict(os.environ, {"QUILLET_ASSET_CACHE": "", "XDG_CACHE_HOME": "", "HOME": "/h"}):
            self.assertEqual(asset_cache.folder(), "/h/.cache/quillet")


class CachedSpeech(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.cache = asset_cache.Cache("speech", os.path.join(self.work, "cache"))

    def tearDown(self):
        subprocess.run(["rm", "-rf", self.work], check=True)

    def speak(self, build, clips, voice=VOICE):
        paths = {os.path.join(self.work, build, name): text for name, text in clips.items()}
        return narrator.speak_changed(voice, paths, os.path.join(self.work, build, "record.json"), self.cache)

    def test_a_text_is_spoken_once_and_served_as_a_fresh_run_makes_it(self):
        self.assertEqual(self.speak("one", {"Hund.ogg": "Hund", "hund.ogg": "Hund", "Ball.ogg": "Ball"}), 2)
        fresh = os.path.join(self.work, "fresh.ogg")
        subprocess.run(["bash", narrator.SPEAK, *VOICE, fresh, "Hund"], check=True)
        self.assertEqual(read(os.path.join(self.work, "one", "hund.ogg")), read(fresh))
        # Another build folder: nothing spoken, the same bytes.
        self.assertEqual(self.speak("two", {"Hund.ogg": "Hund", "Ball.ogg": "Ball"}), 0)
        self.assertEqual(read(os.path.join(self.work, "two", "Hund.ogg")), read(fresh))
        # Unchanged and present: nothing to do.
        self.assertEqual(self.speak("two", {"Hund.ogg": "Hund", "Ball.ogg": "Ball"}), 0)

    def test_another_text_or_voice_is_spoken_again_never_served_stale(self):
        self.speak("one", {"Hund.ogg": "Hund"})
        old = read(os.path.join(self.work, "one", "Hund.ogg"))
        self.assertEqual(self.speak("one", {"Hund.ogg": "Der Hund"}), 1)
        self.assertNotEqual(read(os.path.join(self.work, "one", "Hund.ogg")), old)
        self.assertEqual(self.speak("one", {"Hund.ogg": "Der Hund"}, voice=[*VOICE[:-1], "120"]), 1)
        with mock.patch.object(narrator, "_tool", "another espeak-ng"):
            self.assertEqual(self.speak("one", {"Hund.ogg": "Der Hund"}), 1)

    def test_a_clip_no_longer_listed_is_removed(self):
        self.speak("one", {"Hund.ogg": "Hund", "Ball.ogg": "Ball"})
        self.speak("one", {"Ball.ogg": "Ball"})
        self.assertFalse(os.path.exists(os.path.join(self.work, "one", "Hund.ogg")))

    def test_the_length_is_read_from_the_clip(self):
        clip = os.path.join(self.work, "tone.ogg")
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", clip, "synth", "1.5", "sine", "440"], check=True)
        self.assertAlmostEqual(narrator.clip_seconds(clip), 1.5, places=3)


class CachedPictures(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.cache = asset_cache.Cache("pictures", os.path.join(self.work, "cache"))
        self.svg = os.path.join(self.work, "picture.svg")
        self.draw(DRAWING, PART.format(r=6))

    def tearDown(self):
        subprocess.run(["rm", "-rf", self.work], check=True)

    def draw(self, drawing, part):
        for name, text in (("picture.svg", drawing), ("part.svg", part)):
            with open(os.path.join(self.work, name), "w", encoding="utf-8") as f:
                f.write(text)

    def render(self, name, size=(40, 20)):
        """The picture and whether the renderer ran for it."""
        run = subprocess.run
        with mock.patch.object(svgpng.subprocess, "run", side_effect=run) as spy:
            png = svgpng.render(self.svg, os.path.join(self.work, name), *size, cache=self.cache)
        return read(png), any(call.args[0][0] == "rsvg-convert" for call in spy.call_args_list)

    def test_a_drawing_is_rendered_once_per_size_and_served_as_rendered(self):
        first, rendered = self.render("a.png")
        self.assertTrue(rendered)
        again, rendered = self.render("b.png")
        self.assertFalse(rendered)
        self.assertEqual(again, first)
        self.assertTrue(self.render("c.png", size=(80, 40))[1])

    def test_a_changed_drawing_or_referenced_file_is_rendered_again(self):
        first, _ = self.render("a.png")
        self.draw(DRAWING, PART.format(r=9))
        changed, rendered = self.render("b.png")
        self.assertTrue(rendered)
        self.assertNotEqual(changed, first)
        self.draw(DRAWING.replace("#c04020", "#2040c0"), PART.format(r=9))
        self.assertTrue(self.render("c.png")[1])


if __name__ == "__main__":
    unittest.main()
