#!/usr/bin/env bash
# Lays all rendered art out on one labelled sheet for review.
# Usage: overview.sh MONTAGE TEXTURES_DIR OUT.png
set -euo pipefail
montage=$1 textures=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
row() { # name geometry files...
  local name=$1 geometry=$2; shift 2
  "$montage" -background '#fff4e6' -fill '#3d2c4f' -font Andika -pointsize 14 -label '%t' \
    -geometry "$geometry" -tile 8x "$@" "$work/$name.png"
}
row 1_backgrounds 384x216+6+6 "$textures"/Backgrounds/*.png "$textures"/LoadingScreens/*.png
row 2_thumbs 320x180+6+6 "$textures"/GameThumbs/*_Large.png
row 3_icons 128x128+6+6 "$textures"/GameIcons/*.png
row 4_ui '128x128>+6+6' "$textures"/UI/*.png
row 5_puzzles 320x192+6+6 "$textures"/Puzzles/Preview/*.png
row 6_pieces 96x96+2+2 "$textures"/Puzzles/Underwater/Puzzle_1/Piece_*.png
"$montage" -background '#fff4e6' -geometry +0+10 -tile 1x "$work"/*.png "$out.part.png"
mv -f "$out.part.png" "$out"
