#!/usr/bin/env bash
# German text -> trimmed OGG Vorbis clip, with espeak-ng and sox.
#
# Usage:
#   speak.sh [options] OUT.ogg TEXT          one clip
#   speak.sh [options] --batch LIST          many clips in parallel; LIST has lines "OUT.ogg<TAB>TEXT"
#                                            (blank lines and lines starting with # are skipped)
# Options:
#   -v VOICE   espeak-ng voice (default: de; de+f3 with -p 60 sounds female)
#   -s SPEED   words per minute (default: 130; use 120 for grade-1 sentences)
#   -p PITCH   0-99 (default: 50)
#   -j JOBS    parallel jobs for --batch (default: number of cores)
#   --ipa      also print the IPA transcription to stderr, for reviewing stress and sounds in the build log
# TEXT may hold phoneme input in espeak-ng's notation, e.g. "[[Zir'af@]]" for a word espeak-ng stresses wrongly.
# Single letters are read as their names ("M" -> "em"); letter sounds need phoneme input.
# The clip keeps its start, loses the trailing silence (espeak-ng ends with about half a second) and gets 50 ms of
# padding, so clips can be chained without gaps.
set -euo pipefail

voice=de
speed=130
pitch=50
jobs=$(nproc)
ipa=0
batch=""

usage() { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

while [[ $# -gt 0 ]]; do
  case "$1" in
    -v) voice=$2; shift 2 ;;
    -s) speed=$2; shift 2 ;;
    -p) pitch=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    --ipa) ipa=1; shift ;;
    --batch) batch=$2; shift 2 ;;
    -h|--help) usage ;;
    --) shift; break ;;
    -*) echo "speak.sh: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done

speak_one() {
  local out=$1 text=$2
  [[ -n "$text" ]] || { echo "speak.sh: empty text for $out" >&2; return 1; }
  # Shell built-ins where they do, since a batch starts a few programs per clip anyway.
  local dir=${out%/*}
  [[ $dir != "$out" && ! -d $dir ]] && mkdir -p "$dir"
  local wav="${out%.ogg}.part.wav"
  # espeak-ng reads the text from stdin so that a leading "-" is never taken for an option.
  if ! printf '%s\n' "$text" | espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$wav" --stdin; then
    rm -f "$wav"; echo "speak.sh: espeak-ng failed for $out" >&2; return 1
  fi
  if [[ $ipa -eq 1 ]]; then
    printf '%s\t%s\n' "$(basename "$out")" "$(printf '%s\n' "$text" | espeak-ng -q -v "$voice" --ipa --stdin | tr '\n' ' ')" >&2
  fi
  # Write beside the target and rename, so an interrupted build never leaves a truncated clip behind.
  local tmp="${out%.ogg}.part.ogg"
  # -R: sox's repeatable mode, so the same text always makes the same bytes (the asset cache relies on it).
  if ! sox -R "$wav" -C 4 "$tmp" reverse silence 1 0.01 -50d reverse pad 0 0.05; then
    rm -f "$wav" "$tmp"; echo "speak.sh: sox failed for $out" >&2; return 1
  fi
  rm -f "$wav"
  mv -f "$tmp" "$out"
}

if [[ -n "$batch" ]]; then
  [[ -r "$batch" ]] || { echo "speak.sh: cannot read $batch" >&2; exit 1; }
  if [[ $jobs -eq 1 ]]; then
    while IFS= read -r line; do
      speak_one "${line%%$'\t'*}" "${line#*$'\t'}" || exit 1
    done < <(grep -v -e '^[[:space:]]*$' -e '^#' "$batch")
    exit 0
  fi
  export -f speak_one
  export voice speed pitch ipa
  # One line per job; xargs stops with a non-zero status when any clip fails.
  grep -v -e '^[[:space:]]*$' -e '^#' "$batch" |
    tr '\n' '\0' |
    xargs -0 -P "$jobs" -n 1 bash -c 'line=$1; speak_one "${line%%$'"'"'\t'"'"'*}" "${line#*$'"'"'\t'"'"'}"' _
  exit $?
fi

[[ $# -eq 2 ]] || usage
speak_one "$1" "$2"
