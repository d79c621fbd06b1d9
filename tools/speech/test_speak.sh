#!/usr/bin/env bash
# Checks speak.sh: a clip is real Vorbis speech with its trailing silence trimmed to the 50 ms pad, batch mode
# makes every listed clip, a batch with an empty text fails, and the same text makes the same bytes.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "test_speak: $*" >&2; failures=$((failures + 1)); }

"$here/speak.sh" "$work/one.ogg" "Hallo, wie geht es dir?" || fail "speak.sh failed on one clip"
if [[ -f "$work/one.ogg" ]]; then
  [[ $(soxi -t "$work/one.ogg") == vorbis ]] || fail "one.ogg is not Vorbis"
  length=$(soxi -D "$work/one.ogg")
  awk -v l="$length" 'BEGIN { exit !(l > 0.8 && l < 4) }' || fail "one.ogg lasts $length s"
  # Trimming again may remove at most the pad: the clip ends within 60 ms of the last sound.
  sox "$work/one.ogg" "$work/retrimmed.wav" reverse silence 1 0.01 -50d reverse
  trimmed=$(soxi -D "$work/retrimmed.wav")
  awk -v l="$length" -v t="$trimmed" 'BEGIN { exit !(l - t < 0.06) }' || fail "one.ogg keeps $length - $trimmed s of silence"
fi

# Batches one clip at a time (as the build speaks) and in parallel.
for jobs in 1 2; do
  printf '%s\t%s\n' "$work/$jobs/a/b.ogg" "Der Igel" "$work/$jobs/c.ogg" "-Die [[Zir'af@]]" > "$work/list.tsv"
  "$here/speak.sh" -j $jobs --batch "$work/list.tsv" 2>/dev/null || fail "batch mode -j $jobs failed"
  [[ -s "$work/$jobs/a/b.ogg" && -s "$work/$jobs/c.ogg" ]] || fail "batch mode -j $jobs did not make every clip"

  printf '%s\t%s\n' "$work/d.ogg" "Ball" "$work/e.ogg" "" > "$work/bad.tsv"
  if "$here/speak.sh" -j $jobs --batch "$work/bad.tsv" 2>/dev/null; then fail "a -j $jobs batch with an empty text succeeded"; fi
done
# The asset cache serves a clip made before for a fresh one: the same text must make the same bytes.
cmp -s "$work/1/a/b.ogg" "$work/2/a/b.ogg" || fail "the same text made different clips"

exit $((failures > 0))
