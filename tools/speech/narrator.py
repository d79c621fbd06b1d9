"""The narrator of every spoken clip in the app, and speaking clips through speak.sh and the asset cache.

Every build step that speaks runs one synthesis at a time: the build tool counts a step as one job, so
speaking runs beside compiles and other steps without taking more cores than it was given. A text the
cache already holds for the same voice and tools is copied, not spoken. Two steps speaking some of the same
texts side by side (a word of the word lists is also read out in a sentence's word list) look into the cache
again before each few clips and take the shared texts in opposite orders (one first, the other last), so
each is spoken once without one step waiting for the other. Importers run with -B, so no bytecode lands in
the sources.
"""
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SPEAK = os.path.join(HERE, "speak.sh")
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import asset_cache  # noqa: E402

# A warm female voice; one narrator reads the prompts, the introductions and every word.
VOICE = ["-v", "de+f3", "-p", "60", "-s", "130"]
# Clips spoken between two looks into the cache.
CHUNK = 16
# The files of espeak-ng's data that a German clip is made from, besides the program itself.
ESPEAK_DATA = ("de_dict", "phondata", "phonindex", "phontab", "intonations", "lang/gmw/de", "voices/!v/f3")

_tool = None


def tool_identity():
    """What the clips are made with: espeak-ng and its German data, sox (with the libraries both load), and
    speak.sh."""
    global _tool
    if _tool is None:
        espeak = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True).stdout
        data = re.search(r"Data at:\s*(\S+)", espeak)
        files = [SPEAK] + ([os.path.join(data.group(1), name) for name in ESPEAK_DATA] if data else [])
        _tool = asset_cache.identity(espeak, asset_cache.program_identity("espeak-ng"), asset_cache.sox_identity(),
                                     files=[f for f in files if os.path.exists(f)])
    return _tool


def clip_key(voice, text):
    return asset_cache.key("speech", tool_identity(), voice, text)


def speak_batch(rows, voice, listing):
    """Speaks the (OUT.ogg, text) rows into their clips, one at a time; fails when any clip fails."""
    with open(listing, "w", encoding="utf-8") as f:
        for out, text in rows:
            f.write("%s\t%s\n" % (out, text))
    subprocess.run(["bash", SPEAK, *voice, "-j", "1", "--batch", listing], check=True)


def speak_changed(voice, clips, record_path, cache=None):
    """Makes the clips ({OUT.ogg: text}) that are new, missing or made from another text, voice or tool: from
    the cache where it holds them, else spoken and kept there. Removes the clips this record made that are no
    longer wanted. The record keeps each clip's key and text (for the transcripts). Returns how many clips
    were spoken."""
    cache = cache or asset_cache.Cache("speech")
    record = {}
    if os.path.exists(record_path):
        with open(record_path, encoding="utf-8") as f:
            record = json.load(f)
    wanted = {out: {"key": clip_key(voice, text), "voice": voice, "text": text} for out, text in clips.items()}
    for out in set(record) - set(wanted):
        if os.path.exists(out):
            os.remove(out)
    stale = [out for out, made in wanted.items() if record.get(out) != made or not os.path.exists(out)]
    # One clip per distinct text, in the order given: two paths with the same text are spoken once.
    by_key = {}
    for out in stale:
        by_key.setdefault(wanted[out]["key"], []).append(out)
    spoken = 0
    with tempfile.TemporaryDirectory() as scratch:
        pending = list(by_key.items())
        while pending:
            chunk, pending = pending[:CHUNK], pending[CHUNK:]
            todo = [(entry, outs) for entry, outs in chunk if not cache.fetch(entry, outs[0])]
            if todo:
                speak_batch([(outs[0], clips[outs[0]]) for _, outs in todo], voice, os.path.join(scratch, "batch.tsv"))
                for entry, outs in todo:
                    cache.store(entry, outs[0])
                spoken += len(todo)
            for _, outs in chunk:
                for out in outs[1:]:
                    asset_cache.copy(outs[0], out)
    os.makedirs(os.path.dirname(record_path), exist_ok=True)
    with open(record_path, "w", encoding="utf-8") as f:
        json.dump(wanted, f, ensure_ascii=False, indent=0)
    return spoken


def clip_seconds(path):
    """How long an OGG Vorbis clip lasts: the sample position of its last page over the sample rate of its
    identification header; read from the file, without starting a program per clip."""
    with open(path, "rb") as f:
        data = f.read()
    header = data.find(b"\x01vorbis")
    if not data.startswith(b"OggS") or header < 0:
        raise ValueError(f"{path} is not an OGG Vorbis clip")
    rate = struct.unpack_from("<I", data, header + 12)[0]
    # Page by page: a page is 27 bytes of header, its segment table and the segments.
    position, samples = 0, 0
    while position + 27 <= len(data) and data.startswith(b"OggS", position):
        samples = struct.unpack_from("<q", data, position + 6)[0]
        segments = data[position + 27:position + 27 + data[position + 26]]
        position += 27 + len(segments) + sum(segments)
    return samples / rate
