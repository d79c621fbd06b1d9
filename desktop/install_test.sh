#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the metainfo, then moves the
# prefix away from where it was installed and runs the program from there: it must find the installed
# assets by its own location, and without them name where it looked.
# Usage: install_test.sh BUILD_DIR BUILD_ASSETS_DIR APP_ID DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
build=$1 build_assets=$2 app_id=$3 desktop_validate=$4 appstreamcli=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work/prefix"
for file in bin/quillet share/quillet/GameInfo/GameInfoList.json share/quillet/Fonts/Andika-Regular.ttf share/quillet/Fonts/LICENSE-andika.txt \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" share/man/man6/quillet.6; do
  [[ -s $file ]] || fail "$file is not installed"
done
for size in 48 64 128 256 512; do
  png="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -s $png ]] || fail "$png is not installed"
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ "$width x $height" == "$size x $size" ]] || fail "$png is $width x $height"
done

# The menu categories name two main ones (Education and Game), which the validator only hints at.
report=$("$desktop_validate" "share/applications/$app_id.desktop" 2>&1) || fail "desktop entry: $report"
if grep -Eq 'error|warning' <<<"$report"; then fail "desktop entry: $report"; fi
grep -qx "Icon=$app_id" "share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
# Screenshots are referenced by their published address; the suite runs without a network.
"$appstreamcli" validate --no-net --strict "share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "metainfo: $("$appstreamcli" validate --no-net --strict "share/metainfo/$app_id.metainfo.xml" 2>&1)"
grep -qF '\-\-assets' share/man/man6/quillet.6 || fail "the man page lacks the options of --help"

cd "$work"
mv prefix moved
moved="$work/moved"
"$moved/bin/quillet" --play Game_WordGrid --autoplay --headless --seconds 3 --out "$work/run" \
  --data-dir "$work/data" >"$work/stdout" 2>"$work/log" || fail "the installed program failed: $(cat "$work/log")"
grep -qF "Assets: $moved/share/quillet" "$work/log" || fail "not the installed assets: $(cat "$work/log")"
grep -q '^score: ' "$work/stdout" || fail "the run printed no score"
[[ -s "$work/run/01_start.png" ]] || fail "the run wrote no screenshot"
if grep -q '^\[Warning\]\|^\[Error\]' "$work/log"; then fail "the installed run complained: $(cat "$work/log")"; fi

rm -r "$moved/share/quillet"
if "$moved/bin/quillet" --demo --out "$work/demo" --data-dir "$work/data" 2>"$work/log"; then
  fail "the program ran without its assets"
fi
grep -qF "$moved/share/quillet" "$work/log" || fail "the error does not name the folder: $(cat "$work/log")"
if grep -qF -e "$build" -e "$build_assets" "$work/log"; then fail "the installed program looked into the build tree: $(cat "$work/log")"; fi
[[ $(grep -c '^\[Error\]' "$work/log") -eq 1 ]] || fail "not one error: $(cat "$work/log")"
