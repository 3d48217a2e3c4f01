#!/usr/bin/env bash
# Shoots every screen on a table of devices and puts the pictures together as
# one grid, a row per device: docs/screens.png; the 9:16 phone's shots are also
# the README's, in docs/screenshots. The album shows the collection of a short
# bot run.
#
# usage: scripts/screens.sh [BUILD_DIR]   (default build/dev; needs ImageMagick:
#        scripts/setup.sh docs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
bin="$build/app/whisker-hunt"
[ -x "$bin" ] || { echo "no $bin: build the project first" >&2; exit 2; }
command -v montage >/dev/null || { echo "no montage: run scripts/setup.sh docs" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" simulate --rounds 12 --seed 7 --data-dir "$work/data" >/dev/null

# name, device model, pixels, safe area (top,right,bottom,left)
devices=(
    "phone-9x16 Android 1080x1920 0,0,0,0"
    "phone-9x19.5 iPhone14,2 886x1920 0,0,0,0"
    "phone-9x20-notch Android 864x1920 110,0,60,0"
    "tablet-3x4 iPad13,1 1440x1920 0,0,0,0"
    "tablet-10x16 Android\ Tablet 1200x1920 0,0,0,0"
    "desktop Desktop 1280x720 0,0,0,0"
)
scenes=(Top Stage14 Stage43 Places Clear Album)
rows=()
for entry in "${devices[@]}"; do
    read -r name model size safe <<<"${entry//\\ /_}"
    model=${model//_/ }
    shots=()
    for scene in "${scenes[@]}"; do
        out="$work/$name-$scene.png"
        "$bin" screenshot --scene "$scene" --device "$model" --size "$size" --safe-area "$safe" \
            --data-dir "$work/data" --seed 3 --out "$out" 2>/dev/null
        shots+=("$out")
        if [ "$name" = phone-9x16 ]; then
            lower=$(echo "$scene" | tr '[:upper:]' '[:lower:]')
            cp "$out" "$root/docs/screenshots/$lower.png"
        fi
    done
    # Two panels over their screens: the settings, and an album card enlarged.
    for entry2 in "Top /Canvas/SettingsPanel settings" "Album /Canvas/Scroll/Content/Card[2] card"; do
        read -r scene path label <<<"$entry2"
        out="$work/$name-$label.png"
        "$bin" screenshot --scene "$scene" --device "$model" --size "$size" --safe-area "$safe" \
            --data-dir "$work/data" --seed 3 --open "$path" --out "$out" 2>/dev/null
        shots+=("$out")
    done
    out="$work/$name-Clear-interstitial.png"
    "$bin" screenshot --scene Clear --device "$model" --size "$size" --safe-area "$safe" \
        --data-dir "$work/data" --interstitial --out "$out" 2>/dev/null
    shots+=("$out")
    row="$work/row-$name.png"
    montage "${shots[@]}" -resize x320 -tile x1 -geometry +6+6 -background '#222' \
        -title "$name" -fill white "$row"
    rows+=("$row")
done
montage "${rows[@]}" -tile 1x -geometry +0+0 -background "#222" -depth 8 "$root/docs/screens.png"
echo "wrote docs/screens.png"
