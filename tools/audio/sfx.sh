#!/usr/bin/env bash
# Synthesises the interface sound effects with sox into OUT_DIR (OGG Vorbis, 44.1 kHz mono).
# Usage: sfx.sh OUT_DIR
# Soft sine and triangle tones with quick attacks and gentle decays, so repeated clicks never grate.
set -euo pipefail
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=(-r 44100 -c 1)
calc() { awk "BEGIN { print $1 }"; }
# Repeatable mode: seeded noise and dither, so every build makes the same samples.
sox() { command sox -R "$@"; }

# note NAME LENGTH FREQ [WAVE] [GAIN_DB]: a bell-like tone (fundamental plus a quiet octave) that fades out.
note() {
  local name=$1 len=$2 freq=$3 wave=${4:-sine} gain=${5:-0}
  sox -n "${rate[@]}" "$work/$name.wav" synth "$len" "$wave" "$freq" sine "$(calc "$freq*2")" \
    remix 1,2v0.25 fade q 0.004 "$len" "$(calc "$len*0.85")" gain "$gain"
}

# mix OUT DELAY1 FILE1 DELAY2 FILE2 ...: lays notes over each other at the given start times.
mix() {
  local target=$1; shift
  local inputs=()
  while [[ $# -gt 0 ]]; do
    sox "$work/$2.wav" "$work/$2_at$1.wav" pad "$1" 0
    inputs+=("$work/$2_at$1.wav"); shift 2
  done
  if [[ ${#inputs[@]} -eq 1 ]]; then cp "${inputs[0]}" "$work/$target.wav"; else sox -m "${inputs[@]}" "$work/$target.wav"; fi
}

# finish NAME: normalises to -3 dB, adds a touch of room and writes the OGG.
finish() {
  sox "$work/$1.wav" "$work/$1_room.wav" gain -8 pad 0 0.25 reverb 20 50 40 gain -n -3
  sox "$work/$1_room.wav" -C 5 "$out/$1.part.ogg" silence 0 1 0.05 -60d
  mv -f "$out/$1.part.ogg" "$out/$1.ogg"
}

# switch: a short, soft wooden "tock".
sox -n "${rate[@]}" "$work/switch.wav" synth 0.07 sine 1100-700 fade q 0.002 0.07 0.065
finish switch

# correct: a bright rising third, C6 then E6.
note c6 0.35 1046.5; note e6 0.45 1318.5
mix correct 0 c6 0.09 e6
finish correct

# wrong: a soft falling "boop", kind rather than harsh.
sox -n "${rate[@]}" "$work/wrong.wav" synth 0.32 triangle 330-220 sine 165-110 remix 1v0.7,2v0.5 \
  fade q 0.01 0.32 0.25 lowpass 1500
finish wrong

# countdown: one marimba-like beat per number.
note a5 0.22 880 sine
finish_copy() { cp "$work/$1.wav" "$work/$2.wav"; finish "$2"; }
finish_copy a5 countdown

# countdown_last: the game plays it from 0.2 s on, so the clip opens with 0.2 s of silence before its "go" chord.
note go1 0.7 1318.5; note go2 0.7 1661.2; note go3 0.7 1975.5
mix go_chord 0 go1 0 go2 0 go3
sox "$work/go_chord.wav" "$work/countdown_last.wav" pad 0.2 0
sox "$work/countdown_last.wav" "$work/countdown_last_room.wav" gain -8 pad 0 0.25 reverb 20 50 40 gain -n -3
sox "$work/countdown_last_room.wav" -C 5 "$out/countdown_last.part.ogg"
mv -f "$out/countdown_last.part.ogg" "$out/countdown_last.ogg"

# results_anim: a light rising sparkle of eight quick notes while the result is being prepared.
args=(); i=0
for f in 523.3 659.3 784.0 880.0 1046.5 1174.7 1318.5 1568.0; do
  note sp$i 0.3 "$f" sine -4; args+=("$(calc "$i*0.11")" sp$i); i=$((i+1))
done
mix results_anim "${args[@]}"
finish results_anim

# results: a short major fanfare, C5-E5-G5 arpeggio landing on a held C6 chord.
note r1 0.3 523.3 triangle -2; note r2 0.3 659.3 triangle -2; note r3 0.3 784.0 triangle -2
note r4 1.0 1046.5; note r5 1.0 784.0 sine -4; note r6 1.0 659.3 sine -4
mix results 0 r1 0.1 r2 0.2 r3 0.32 r4 0.32 r5 0.32 r6
finish results

# Highscore: a longer, triumphant fanfare with a sparkle on top.
note h1 0.25 392.0 triangle -2; note h2 0.25 523.3 triangle -2; note h3 0.25 659.3 triangle -2
note h4 0.5 784.0 triangle -2; note h5 0.25 659.3 triangle -2
note h6 1.4 1046.5; note h7 1.4 784.0 sine -3; note h8 1.4 523.3 sine -3
note s1 0.4 2093.0 sine -8; note s2 0.4 2637.0 sine -8; note s3 0.5 3136.0 sine -8
mix Highscore 0 h1 0.14 h2 0.28 h3 0.42 h4 0.7 h5 0.84 h6 0.84 h7 0.84 h8 1.0 s1 1.12 s2 1.24 s3
finish Highscore

# Effects that the games give their own audio sources (clip paths Audio/Effects/<name>).
# pop: a tile or answer vanishing.
sox -n "${rate[@]}" "$work/pop.wav" synth 0.08 sine 900-300 fade q 0.002 0.08 0.07
finish pop

# bubbles: a few quick rising "blub" glides.
args=(); i=0
for blub in "0 380-900" "0.12 520-1100" "0.2 300-760" "0.34 460-1000" "0.45 600-1300"; do
  read -r start glide <<<"$blub"
  sox -n "${rate[@]}" "$work/b$i.wav" synth 0.07 sine "$glide" fade q 0.005 0.07 0.05 gain -3
  args+=("$start" "b$i"); i=$((i+1))
done
mix bubbles "${args[@]}"
finish bubbles

# whoosh: soft filtered noise that swells and fades, for things flying in or out.
sox -n "${rate[@]}" "$work/whoosh.wav" synth 0.45 pinknoise fade t 0.2 0.45 0.25 bandpass 1200 1.5q gain -6
finish whoosh

# camera: the click-clack of a shutter.
sox -n "${rate[@]}" "$work/click1.wav" synth 0.025 whitenoise fade q 0.001 0.025 0.02 highpass 2500
sox -n "${rate[@]}" "$work/click2.wav" synth 0.035 whitenoise fade q 0.001 0.035 0.03 highpass 1800
mix camera 0 click1 0.07 click2
finish camera

# pack: a soft cardboard thud when something lands in a box.
sox -n "${rate[@]}" "$work/thud.wav" synth 0.16 sine 140-60 fade q 0.003 0.16 0.13
sox -n "${rate[@]}" "$work/rustle.wav" synth 0.08 brownnoise fade q 0.002 0.08 0.07 lowpass 900 gain -6
mix pack 0 thud 0 rustle
finish pack

# clap: one hand clap per syllable, a snap of band-passed noise with a quick tail.
sox -n "${rate[@]}" "$work/clap_hit.wav" synth 0.11 whitenoise fade q 0.001 0.11 0.1 bandpass 1800 1.2q gain -2
sox -n "${rate[@]}" "$work/clap_body.wav" synth 0.05 pinknoise fade q 0.001 0.05 0.045 bandpass 900 1q gain -8
mix clap 0 clap_hit 0.004 clap_body
finish clap
