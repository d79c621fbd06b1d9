"""The build's sound check on espeak-ng itself: the mispronunciations it exists for are caught, their
overrides pass, and st/sp inside a stem is left alone."""
import os
import sys
import unittest

READING_DIR = os.environ.get("QUILLET_READING_DIR") or os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools", "reading")
sys.path.insert(0, os.path.abspath(READING_DIR))

import sound_checks  # noqa: E402


class SoundChecks(unittest.TestCase):
    def test_flags_what_the_voice_says_wrongly_and_passes_the_mended_words(self):
        spoken = {"Fuchs": "Fuchs", "Ochse": "Ochse", "Bleistift": "Bleistift", "Zauberstab": "Zauberstab",
                  "Dachs": "[[d'aks]]", "Buntstift": "[[b'UntStIft]]", "Fenster": "Fenster", "Stern": "Stern",
                  "Sternschnuppe": "Sternschnuppe", "Haustier": "Haustier"}
        flagged = {word for word, _ in sound_checks.problems(spoken, {"stift"})}
        self.assertEqual(flagged, {"Fuchs", "Ochse", "Bleistift", "Zauberstab"})

    def test_a_joint_needs_a_known_word_after_it(self):
        self.assertEqual(sound_checks.joints("Bleistift", {"stift"}), [4])
        self.assertEqual(sound_checks.joints("Fenster", {"stift"}), [])
        self.assertEqual(sound_checks.joints("Gestein", {"stein"}), [])  # a prefix, not a first part


if __name__ == "__main__":
    unittest.main()
