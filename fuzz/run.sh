#!/usr/bin/env bash
# Runs the fuzz programs of a build over their corpora: the inputs kept in fuzz/corpus/<program>/ (seeds
# and every input that once made a program fail) and seeds copied from the packed assets.
#   run.sh fuzz BUILD ASSETS SECONDS   fuzzes each program for SECONDS; new inputs go to BUILD/corpus/,
#                                      failing ones to BUILD/crashes/ (copy those into fuzz/corpus/).
#   run.sh replay BUILD ASSETS         runs every corpus input once; fails when one of them fails.
set -euo pipefail
mode=$1 build=$2 assets=$3 seconds=${4:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
seeds=$build/seeds

seed() {
  local program=$1
  shift
  mkdir -p "$seeds/$program"
  local file
  for file in "$@"; do
    if [[ -f $file ]]; then cp "$file" "$seeds/$program/$(basename "$(dirname "$file")")-$(basename "$file")"; fi
  done
}
rm -rf "$seeds"
seed catalogue "$assets"/GameInfo/GameInfoList.json
seed settings "$assets"/Settings/PanelsDefaultSettings.json
seed wordgrid_levels "$assets"/GameConfigurations/WordGrid.json
seed audio_items "$assets"/Audio/AudioItems.json
seed sprite "$assets"/Textures/UI/Panel.sprite.json "$assets"/Textures/UI/Button_Big_Selected.sprite.json \
  "$assets"/Textures/WordGrid/*/Board.sprite.json
seed rich_text "$assets"/Texts/InfoPages.json
seed video "$assets"/LoadableAssets/IntroVideos/Ball_short.mp4 "$here"/../tests/fixtures/assets/Videos/Intro.webm

failed=0
passed=0
for program in "$build"/fuzz/fuzz_*; do
  name=${program##*/fuzz_}
  corpora=()
  for dir in "$here/corpus/$name" "$seeds/$name"; do
    if [[ -d $dir ]]; then corpora+=("$dir"); fi
  done
  log=$build/logs/$name.log
  mkdir -p "$build/logs" "$build/corpus/$name" "$build/crashes"
  # Decoding a hostile clip may take a moment and some memory; everything else is quick.
  limits=(-timeout=20 -rss_limit_mb=3072)
  if [[ $mode == replay ]]; then
    if "$program" "${limits[@]}" -runs=0 "${corpora[@]}" >"$log" 2>&1; then
      echo "fuzz replay: $name ok ($(find "${corpora[@]}" -type f | wc -l) inputs)"
      passed=$((passed + 1))
    else
      echo "fuzz replay: $name FAILED, see $log"
      tail -n 30 "$log"
      failed=$((failed + 1))
    fi
  else
    if "$program" "${limits[@]}" -max_total_time="$seconds" -artifact_prefix="$build/crashes/$name-" \
        "$build/corpus/$name" "${corpora[@]}" >"$log" 2>&1; then
      echo "fuzz: $name ran ${seconds}s: $(grep -o 'cov: [0-9]*' "$log" | tail -n 1)"
    else
      echo "fuzz: $name FAILED, see $log and $build/crashes/"
      failed=$((failed + 1))
    fi
  fi
done
if [[ $mode == replay ]]; then echo "replay: $passed passed, $failed failed"; fi
[[ $failed -eq 0 ]]
