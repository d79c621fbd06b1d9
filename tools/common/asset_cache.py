"""Generated clips and pictures kept once per machine, so a second build folder, a second clone or CI on the
same machine copies them instead of making them again.

A file is stored under a key: the hash of its kind, the identity of the tools that make it (their version
and the scripts driving them) and every input it is made from. Nothing stored is ever changed; another text,
voice, override, drawing, size or tool version is another key, so a stale file cannot be served. Import this
with tools/common on sys.path.

The folder is $QUILLET_ASSET_CACHE (the build sets it from its cache variable of that name), else
$XDG_CACHE_HOME/quillet, else ~/.cache/quillet.
"""
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import tempfile


def folder():
    configured = os.environ.get("QUILLET_ASSET_CACHE")
    if configured:
        return configured
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "quillet")


def key(kind, tool, *inputs):
    """The key of an output of `kind` made by `tool` (an identity from `identity`) from `inputs`: strings,
    numbers, lists of those, or bytes."""
    digest = hashlib.sha256()
    for part in (kind, tool, *inputs):
        data = part if isinstance(part, bytes) else json.dumps(part, ensure_ascii=False).encode("utf-8")
        # Each part with its length, so that no two different lists of parts hash the same bytes.
        digest.update(b"%d:" % len(data) + data)
    return digest.hexdigest()


def identity(*texts, files=()):
    """One value for a tool: its version texts and the contents of the files that drive or make up the tool."""
    digest = hashlib.sha256()
    for text in texts:
        digest.update(text.encode("utf-8") + b"\0")
    for path in files:
        with open(path, "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()


def program_identity(name, modules=()):
    """A program, the plug-ins it loads (`modules`) and the shared libraries of both, by path, size and
    modification time: a package update that keeps the version text (a patched library) still makes
    another identity."""
    path = shutil.which(name)
    if path is None:
        raise FileNotFoundError(f"{name} is not installed")
    files = [path, *modules]
    linked = subprocess.run(["ldd", *files], capture_output=True, text=True).stdout
    files += re.findall(r"(/\S+) \(0x", linked)
    return "".join(f"{f} {os.stat(f).st_size} {os.stat(f).st_mtime_ns}\n" for f in sorted(set(files)))


def sox_identity():
    """sox, the clips' and the music's encoder: its version text and the program with its format plug-ins
    (the OGG Vorbis one among them), which lie in a sox/ folder beside its library."""
    version = subprocess.run(["sox", "--version"], capture_output=True, text=True, check=True).stdout
    linked = subprocess.run(["ldd", shutil.which("sox") or "sox"], capture_output=True, text=True).stdout
    library = re.search(r"(/\S*/libsox\.so\S*) \(0x", linked)
    modules = sorted(glob.glob(os.path.join(os.path.dirname(library.group(1)), "sox", "*.so"))) if library else []
    return version + program_identity("sox", modules)


def copy(source, target):
    """Copies beside the target and renames, so neither a reader of the target nor a parallel build ever
    sees half a file."""
    directory = os.path.dirname(target) or "."
    os.makedirs(directory, exist_ok=True)
    handle, part = tempfile.mkstemp(dir=directory, prefix=".part-")
    os.close(handle)
    try:
        shutil.copyfile(source, part)
        os.chmod(part, 0o644)
        os.replace(part, target)
    except BaseException:
        os.remove(part)
        raise


class Cache:
    """The stored files of one kind, each at <folder>/<kind>/<first two hex digits>/<key><suffix>."""

    def __init__(self, kind, root=None):
        self.root = os.path.join(root or folder(), kind)
        self.unwritable = False

    def path(self, entry, suffix):
        return os.path.join(self.root, entry[:2], entry + suffix)

    def fetch(self, entry, out):
        """Copies the stored file of `entry` (suffix as out's) to `out`; False when none is stored."""
        stored = self.path(entry, os.path.splitext(out)[1])
        if not os.path.exists(stored):
            return False
        copy(stored, out)
        return True

    def store(self, entry, made):
        """Keeps a copy of the file `made` under `entry`; a cache folder that cannot be written (a read-only
        home in a packager's build) only costs the reuse."""
        try:
            copy(made, self.path(entry, os.path.splitext(made)[1]))
        except OSError as error:
            if not self.unwritable:
                print(f"asset cache: {error}; going on without keeping what this step makes")
            self.unwritable = True
