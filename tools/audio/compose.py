#!/usr/bin/env python3
"""Composes the quiet background music loops of the four themes and writes them as WAV files.

Usage: compose.py THEME OUT.wav      THEME: Underwater, Jungle, Fantasy or Space

Every note is written into a buffer of exactly one loop and wraps around its end, echoes included, so the
loop repeats without a seam. Deterministic: the same theme always gives the same samples.
"""
import array
import math
import random
import sys
import wave

RATE = 32000
TABLE_SIZE = 4096
SINE = [math.sin(2 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE)]

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'A4', 'F#3', 'Bb2' -> Hz."""
    pitch = NOTE_INDEX[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        pitch -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + pitch
    return 440.0 * 2 ** ((midi - 69) / 12)


class Loop:
    def __init__(self, seconds):
        self.n = int(seconds * RATE)
        self.left = array.array("d", bytes(8 * self.n))
        self.right = array.array("d", bytes(8 * self.n))

    def tone(self, start, dur, hz, amp, pan=0.0, attack=0.01, release=0.3, decay=0.0, partials=((1, 1.0),)):
        """Adds a tone of summed sine partials with an attack/decay/release envelope, wrapping at the loop end."""
        length = int((dur + release) * RATE)
        first = int(start * RATE)
        att = max(1, int(attack * RATE))
        hold = int(dur * RATE)
        rel = max(1, int(release * RATE))
        gl = amp * math.sqrt(0.5 * (1 - pan))
        gr = amp * math.sqrt(0.5 * (1 + pan))
        steps = [(TABLE_SIZE * hz * mult / RATE, weight) for mult, weight in partials]
        norm = 1.0 / sum(w for _, w in partials)
        n, left, right, sine = self.n, self.left, self.right, SINE
        mask = TABLE_SIZE - 1
        k = math.exp(-decay / RATE) if decay else 1.0
        level = 1.0
        for i in range(length):
            if i < att:
                env = i / att
            elif i < hold:
                env = 1.0
            else:
                env = max(0.0, 1.0 - (i - hold) / rel)
            env *= level
            level *= k
            if env < 1e-4 and i > att:
                break
            s = 0.0
            for step, weight in steps:
                s += weight * sine[int(i * step) & mask]
            s *= env * norm
            j = (first + i) % n
            left[j] += s * gl
            right[j] += s * gr

    def noise(self, start, dur, amp, pan=0.0, seed=0):
        """A soft shaker: high-passed noise with a fast decay."""
        rng = random.Random(seed)
        length = int(dur * RATE)
        first = int(start * RATE)
        gl = amp * math.sqrt(0.5 * (1 - pan))
        gr = amp * math.sqrt(0.5 * (1 + pan))
        prev = 0.0
        for i in range(length):
            x = rng.uniform(-1, 1)
            s = (x - prev) * math.exp(-18 * i / RATE)
            prev = x
            j = (first + i) % self.n
            self.left[j] += s * gl
            self.right[j] += s * gr

    def sweep(self, start, dur, f0, f1, amp, pan=0.0):
        """A rising bubble-like glide."""
        length = int(dur * RATE)
        first = int(start * RATE)
        phase = 0.0
        for i in range(length):
            t = i / length
            f = f0 + (f1 - f0) * t * t
            phase += TABLE_SIZE * f / RATE
            env = math.sin(math.pi * t)
            s = SINE[int(phase) & (TABLE_SIZE - 1)] * env * amp
            j = (first + i) % self.n
            self.left[j] += s * (1 - pan) * 0.7
            self.right[j] += s * (1 + pan) * 0.7

    def echo(self, seconds, feedback, cross=True):
        """A ping-pong echo that runs around the loop twice, so the tail of the end sounds over the start."""
        d = int(seconds * RATE)
        n = self.n
        left, right = self.left, self.right
        for _ in range(2):
            for i in range(n):
                j = i - d
                l_in = left[j] if j >= 0 else left[j + n]
                r_in = right[j] if j >= 0 else right[j + n]
                if cross:
                    left[i] += feedback * r_in * 0.5
                    right[i] += feedback * l_in * 0.5
                else:
                    left[i] += feedback * l_in * 0.5
                    right[i] += feedback * r_in * 0.5

    def write(self, path, peak=0.7):
        top = max(max(abs(v) for v in self.left), max(abs(v) for v in self.right)) or 1.0
        g = peak * 32767 / top
        out = array.array("h", bytes(4 * self.n))
        for i in range(self.n):
            out[2 * i] = int(self.left[i] * g)
            out[2 * i + 1] = int(self.right[i] * g)
        with wave.open(path, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(out.tobytes())


PAD = ((1, 1.0), (2, 0.25), (1.003, 0.6))
MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.05))
BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
HARP = ((1, 1.0), (2, 0.5), (3, 0.2))
BASS = ((1, 1.0), (2, 0.3))


def chord_notes(chord):
    return [freq(n) for n in chord.split()]


def underwater():
    """Slow F major: floating pads, a marimba arpeggio, bubbles."""
    beat = 60 / 72
    chords = ["F3 A3 C4", "D3 F3 A3", "Bb2 D3 F3", "C3 E3 G3", "F3 A3 C4", "D3 F3 A3", "Bb2 D3 F3", "C3 E3 G3"]
    loop = Loop(len(chords) * 4 * beat)
    arp_pattern = [0, 1, 2, 1, 3, 2, 1, 2]
    melody = [("C5", 0, 2), ("A4", 2, 2), ("D5", 4, 3), ("C5", 7, 1), ("Bb4", 8, 2), ("D5", 10, 2), ("C5", 12, 4),
              ("A4", 16, 2), ("C5", 18, 2), ("F5", 20, 3), ("E5", 23, 1), ("D5", 24, 2), ("Bb4", 26, 2), ("C5", 28, 4)]
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        notes = chord_notes(chord)
        for f in notes:
            loop.tone(t0, 4 * beat, f, 0.10, pan=0.0, attack=0.8, release=1.2, partials=PAD)
        loop.tone(t0, 2 * beat, notes[0] / 2, 0.16, attack=0.05, release=0.6, decay=1.2, partials=BASS)
        arp = notes + [notes[0] * 2]
        for k, idx in enumerate(arp_pattern):
            loop.tone(t0 + k * beat / 2, 0.1, arp[idx] * 2, 0.07, pan=-0.4 if k % 2 else 0.4,
                      attack=0.003, release=0.5, decay=5.0, partials=MARIMBA)
    for name, start, length in melody:
        loop.tone(start * beat, length * beat * 0.9, freq(name), 0.06, pan=0.1, attack=0.02, release=0.8,
                  decay=1.5, partials=BELL)
    rng = random.Random(11)
    for _ in range(14):
        loop.sweep(rng.uniform(0, len(chords) * 4 * beat), 0.09, rng.uniform(500, 800), rng.uniform(1400, 2200),
                   0.03, pan=rng.uniform(-0.8, 0.8))
    loop.echo(beat * 0.75, 0.45)
    return loop


def jungle():
    """Lively G major: kalimba ostinato, soft shaker, walking bass, a playful whistle tune."""
    beat = 60 / 96
    chords = ["G3 B3 D4", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"] * 3
    loop = Loop(len(chords) * 4 * beat)
    melody_bars = [
        [("D5", 0, 1), ("B4", 1, 1), ("G4", 2, 1), ("B4", 3, 1)],
        [("E5", 0, 1.5), ("D5", 1.5, 0.5), ("B4", 2, 2)],
        [("C5", 0, 1), ("E5", 1, 1), ("G5", 2, 1.5), ("E5", 3.5, 0.5)],
        [("D5", 0, 2), ("A4", 2, 1), ("F#4", 3, 1)],
    ]
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        notes = chord_notes(chord)
        for f in notes:
            loop.tone(t0, 4 * beat, f, 0.05, attack=0.4, release=0.8, partials=PAD)
        for k, step in enumerate([0, 2, 1, 2]):
            loop.tone(t0 + k * beat, 0.3, notes[0] / 2 * (1.5 if step == 2 else 1), 0.14, attack=0.01,
                      release=0.3, decay=3.0, partials=BASS)
        kal = [notes[0] * 2, notes[2] * 2, notes[1] * 2, notes[2] * 2]
        for k in range(8):
            loop.tone(t0 + k * beat / 2, 0.08, kal[k % 4], 0.06, pan=0.35, attack=0.002, release=0.4, decay=7.0,
                      partials=MARIMBA)
        for k in range(8):
            loop.noise(t0 + k * beat / 2 + (0.02 if k % 2 else 0), 0.12, 0.025 if k % 2 else 0.04, pan=-0.5,
                       seed=bar * 8 + k)
        if bar >= 4:
            for name, start, length in melody_bars[bar % 4]:
                loop.tone(t0 + start * beat, length * beat * 0.85, freq(name), 0.05, pan=-0.1, attack=0.04,
                          release=0.25, partials=((1, 1.0), (2, 0.1)))
    loop.echo(beat * 0.5, 0.3)
    return loop


def fantasy():
    """A gentle D major waltz: music box melody, harp arpeggios, warm pads."""
    beat = 60 / 84
    chords = ["D3 F#3 A3", "B2 D3 F#3", "G2 B2 D3", "A2 C#3 E3"] * 4
    loop = Loop(len(chords) * 3 * beat)
    tune = [
        [("A5", 0, 1), ("F#5", 1, 1), ("D5", 2, 1)], [("F#5", 0, 2), ("B4", 2, 1)],
        [("G5", 0, 1), ("B5", 1, 1), ("D5", 2, 1)], [("E5", 0, 3)],
        [("A5", 0, 1), ("B5", 1, 1), ("A5", 2, 1)], [("F#5", 0, 1), ("D5", 1, 2)],
        [("G5", 0, 1), ("F#5", 1, 1), ("E5", 2, 1)], [("C#5", 0, 1), ("E5", 1, 1), ("A4", 2, 1)],
    ]
    for bar, chord in enumerate(chords):
        t0 = bar * 3 * beat
        notes = chord_notes(chord)
        for f in notes:
            loop.tone(t0, 3 * beat, f * 2, 0.06, attack=0.6, release=1.0, partials=PAD)
        loop.tone(t0, 0.4, notes[0], 0.15, attack=0.01, release=0.8, decay=1.5, partials=BASS)
        for k, f in enumerate([notes[1] * 2, notes[2] * 2]):
            loop.tone(t0 + (k + 1) * beat, 0.2, f, 0.05, pan=0.3, attack=0.003, release=0.6, decay=3.0,
                      partials=HARP)
        if bar >= 4:
            for name, start, length in tune[bar % 8]:
                loop.tone(t0 + start * beat, length * beat, freq(name), 0.05, pan=-0.2, attack=0.003,
                          release=1.0, decay=2.5, partials=BELL)
    loop.echo(beat * 1.0, 0.4)
    return loop


def space():
    """Slow and airy A minor: wide detuned pads, twinkling high bells, a soft pulse."""
    beat = 60 / 66
    chords = ["A2 E3 C4", "F2 C3 A3", "C3 G3 E4", "G2 D3 B3"] * 2
    loop = Loop(len(chords) * 4 * beat)
    wide = ((1, 1.0), (1.004, 0.8), (0.996, 0.8), (2, 0.2), (3, 0.05))
    rng = random.Random(7)
    scale = ["A5", "C6", "D6", "E6", "G6", "A6"]
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        notes = chord_notes(chord)
        for k, f in enumerate(notes):
            loop.tone(t0, 4 * beat, f, 0.08, pan=(k - 1) * 0.6, attack=1.5, release=2.0, partials=wide)
        for k in range(4):
            loop.tone(t0 + k * beat, 0.05, notes[0], 0.06, attack=0.01, release=0.5, decay=4.0, partials=BASS)
        for _ in range(3):
            loop.tone(t0 + rng.choice([0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5]) * beat, 0.05, freq(rng.choice(scale)),
                      0.035, pan=rng.uniform(-0.9, 0.9), attack=0.002, release=1.5, decay=1.8, partials=BELL)
    loop.echo(beat * 1.5, 0.55)
    return loop


THEMES = {"Underwater": underwater, "Jungle": jungle, "Fantasy": fantasy, "Space": space}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in THEMES:
        sys.exit(__doc__)
    THEMES[sys.argv[1]]().write(sys.argv[2])
