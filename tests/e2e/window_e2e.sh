#!/usr/bin/env bash
# The real game in a real window under Xvfb, driven by real X input events:
# it presses the play button, finds the stage's question cats (where they are
# comes from the game's layout dump) and taps them, after zooming the stage
# with the wheel, dragging it, zooming out with a double click, zooming with
# the keys and asking for a hint; checks the clear screen,
# then opens the album, scrolls it by dragging and checks that a found card
# shows in colour and an unfound one does not, and that a tap enlarges it.
#
# usage: bash tests/e2e/window_e2e.sh BUILD_DIR
# Needs the Debian packages xvfb, xdotool and python3. Screenshots, the log
# and the last layout dump stay in BUILD_DIR/e2e.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: bash tests/e2e/window_e2e.sh BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/app/whisker-hunt"
out="$build/e2e"
for tool in Xvfb:xvfb xdotool:xdotool python3:python3; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "window_e2e: ${tool%%:*} is missing: install the Debian package ${tool##*:}" >&2
        exit 2
    fi
done
if [ ! -x "$bin" ]; then
    echo "window_e2e: no game at $bin: build it first" >&2
    exit 2
fi
rm -rf "$out"
mkdir -p "$out/shots"
layout="$out/layout.txt"

xvfb_pid=""
game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

fail() {
    echo "window_e2e: FAIL: $*" >&2
    if [ -f "$out/game.log" ]; then
        echo "--- game log (last lines)" >&2
        tail -n 20 "$out/game.log" >&2
    fi
    if [ -f "$layout" ]; then
        echo "--- layout (first lines)" >&2
        head -n 30 "$layout" >&2
    fi
    exit 1
}
step() { echo "window_e2e: $*"; }

# ---- the display and the game ------------------------------------------------

# Xvfb picks a free display itself and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start (see $out/xvfb.log)"
DISPLAY=":$(head -n1 "$out/display")"
export DISPLAY
step "Xvfb on $DISPLAY"

# No ads: a shown interstitial would take the clicks meant for the clear screen.
SDL_AUDIODRIVER=dummy "$bin" --ads-fill 0 --data-dir "$out/data" --layout-dump "$layout" \
    --shot-dir "$out/shots" --frame-stats >"$out/game.log" 2>&1 &
game_pid=$!

wid=$(timeout 20 xdotool search --sync --name '^Whisker Hunt$' | head -n1) ||
    fail "no window named Whisker Hunt within 20 s"
[ -n "$wid" ] || fail "no window named Whisker Hunt"
xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
step "window $wid"

# ---- reading the layout dump -------------------------------------------------

alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game exited"; }

scene() { head -n1 "$layout" 2>/dev/null | sed -n 's/^scene //p'; }

# Waits until the scene's name matches the pattern, for at most $2 seconds.
wait_scene() {
    local pattern=$1 limit=${2:-15} i
    for i in $(seq $((limit * 10))); do
        alive
        # shellcheck disable=SC2053
        if [[ "$(scene)" == $pattern ]]; then
            return 0
        fi
        sleep 0.1
    done
    fail "scene $pattern did not open within $limit s (now: '$(scene)')"
}

# Elements are named by the end of their path ("PlayButton", "Card[3]/img"),
# so that the test does not depend on the layouts they stand in.
path_of() { awk -F'\t' -v s="/$1" 'NR > 2 && substr($1, length($1) - length(s) + 1) == s { print $1; exit }' "$layout"; }

# "x y width height" of an element, or nothing.
rect_of() {
    awk -F'\t' -v s="/$1" 'NR > 2 && substr($1, length($1) - length(s) + 1) == s {
        print $2, $3, $4, $5; exit }' "$layout"
}

# Waits until the element shows, for at most $2 seconds.
wait_element() {
    local name=$1 limit=${2:-10} i
    for i in $(seq $((limit * 10))); do
        alive
        [ -n "$(rect_of "$name")" ] && return 0
        sleep 0.1
    done
    fail "$name did not show within $limit s"
}

# Where a press reaches a button (the layout's "reach X Y PATH" line): a hidden
# cat's middle may lie under the prop that hides it.
reach_of() {
    awk -v s="/$1" '$1 == "reach" && substr($4, length($4) - length(s) + 1) == s {
        print $2, $3; exit }' "$layout"
}

# The element's clicks column: "-" for what is no button.
clicks_of() {
    awk -F'\t' -v s="/$1" 'NR > 2 && substr($1, length($1) - length(s) + 1) == s {
        print $6; exit }' "$layout"
}

# Clicks a button where a press reaches it, or the middle of an element inside one.
click() {
    local name=$1 x y w h rx ry
    read -r x y w h <<<"$(rect_of "$name")" || true
    [ -n "${h:-}" ] || fail "no $name on screen to click"
    read -r rx ry <<<"$(reach_of "$name")" || true
    if [ -z "${ry:-}" ]; then
        [ "$(clicks_of "$name")" = "-" ] || fail "no press reaches $name on screen"
        rx=$((x + w / 2)) ry=$((y + h / 2))
    fi
    xdotool mousemove --window "$wid" "$rx" "$ry" click 1
}

# Drags inside an element by dy window points (negative: upwards), held still
# before the release so that the scroll view keeps no speed.
drag() {
    local name=$1 dy=$2 x y w h cx sy i
    read -r x y w h <<<"$(rect_of "$name")" || true
    [ -n "${h:-}" ] || fail "no $name on screen to drag"
    cx=$((x + w / 2))
    sy=$((y + h / 2 - dy / 2))
    xdotool mousemove --window "$wid" "$cx" "$sy" mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove --window "$wid" "$cx" $((sy + dy * i / 12))
        sleep 0.03
    done
    sleep 0.6
    xdotool mouseup 1
    sleep 0.3
}

# Saves the window's picture (F12) as $out/NAME.png.
shot() {
    local name=$1 before after i
    before=$(find "$out/shots" -name '*.png' | wc -l)
    xdotool key --window "$wid" F12
    for i in $(seq 50); do
        after=$(find "$out/shots" -name '*.png' | wc -l)
        [ "$after" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$after" -gt "$before" ] || fail "F12 saved no screenshot"
    # shellcheck disable=SC2012
    cp "$(ls -t "$out/shots"/*.png | head -n1)" "$out/$name.png"
    step "screenshot $out/$name.png"
}

window_width() { sed -n 2p "$layout" | cut -d' ' -f2; }

# The contrast of a window-point box in a screenshot (see pixels.py).
contrast_of() {
    local png=$1
    shift
    python3 "$here/pixels.py" contrast "$png" "$(window_width)" "$@"
}

# For each element and the logical path of the picture it should show, the
# brightness the screenshot shows where that picture is opaque, the picture's
# own brightness there, the pixels compared and their likeness, a line each.
# The picture comes from the assets, not from what the layout dump says is shown.
picture_of() {
    local png=$1 args=()
    shift
    while [ $# -ge 2 ]; do
        [ -f "$build/assets/$2.png" ] || fail "no picture $2 in $build/assets"
        # shellcheck disable=SC2207
        args+=($(rect_of "$1") "$build/assets/$2.png")
        shift 2
    done
    python3 "$here/pixels.py" picture "$png" "$(window_width)" "${args[@]}"
}

# ---- home and stage ----------------------------------------------------------

wait_scene Top 20
wait_element PlayButton
step "home screen; pressing play"
click PlayButton
wait_scene 'Stage*'
stage=$(scene)
step "$stage opened"

# The question's cats answer a second after the stage opens: their buttons get listeners.
armed() {
    awk -F'\t' '$1 ~ /\/neko_[0-9]+$/ && $6 != "-" && $6 > 0 { sub(/.*\//, "", $1); print $1 }' \
        "$layout" | sort -u
}
cats=""
for _ in $(seq 50); do
    alive
    cats=$(armed)
    [ -n "$cats" ] && break
    sleep 0.1
done
[ -n "$cats" ] || fail "no question cat in $stage answers taps"

# ---- the stage's controls: wheel, drag, double click, hint -------------------

width_of() { rect_of "$1" | cut -d' ' -f3; }
# Runs the command after the message until it succeeds, for at most 3 seconds;
# fails with the message if it never does.
wait_until() {
    local what=$1 limit=3 i
    shift
    for i in $(seq $((limit * 10))); do
        alive
        "$@" && return 0
        sleep 0.1
    done
    fail "$what within $limit s"
}
window_height() { sed -n 2p "$layout" | cut -d' ' -f3; }
# A double click low in the middle of the window, below the hidden cats.
double_click_low() {
    xdotool mousemove --window "$wid" $(($(window_width) / 2)) $(($(window_height) * 96 / 100)) \
        click --repeat 2 --delay 90 1
}

# How far the stage is zoomed, in percent: the picture's width over its view's.
zoom_pct() { echo $(($(width_of ZoomView/Picture) * 100 / $(width_of ZoomView))); }
zoom_at_least() { [ "$(zoom_pct)" -ge "$1" ]; }
zoom_at_most() { [ "$(zoom_pct)" -le "$1" ]; }

first=$(echo "$cats" | head -n1)
read -r fx fy fw fh <<<"$(rect_of "$first")"
step "zooming in on $first with three wheel notches (it shows ${fw}x$fh)"
xdotool mousemove --window "$wid" $((fx + fw / 2)) $((fy + fh / 2))
for _ in 1 2 3; do
    xdotool click 4
    sleep 0.1
done
wait_until "three wheel notches did not zoom the stage in" zoom_at_least 190
read -r _ zy zw zh <<<"$(rect_of "$first")"
step "zoomed to $(zoom_pct)%: $first shows ${zw}x$zh; dragging the picture"
[ "$zw" -ge $((fw * 3 / 2)) ] || fail "zoomed in, $first still shows ${zw} points wide"
if [ $((zy + zh / 2)) -lt $(($(window_height) / 2)) ]; then dy=-80; else dy=80; fi
drag ZoomView "$dy"
read -r _ py _ _ <<<"$(rect_of "$first")"
[ $(((py - zy) * dy)) -gt $((dy * dy / 2)) ] ||
    fail "a drag of $dy points moved the zoomed $first from y $zy to $py"
step "the drag moved $first from y $zy to $py; a double click zooms back out"
double_click_low
wait_until "a double click did not zoom back out" zoom_at_most 101
step "zooming with the keys"
xdotool key --window "$wid" equal equal
wait_until "two presses of + did not zoom in" zoom_at_least 150
xdotool key --window "$wid" minus minus
wait_until "two presses of - did not zoom back out" zoom_at_most 101
step "pressing the hint button"
click HintButton
wait_element HintRing 2
sleep 3.5
[ -z "$(rect_of HintRing)" ] || fail "the hint's ring still shows 3.5 s after the press"
# The hint zooms to a cat that shows small: back to the whole picture.
if [ "$(zoom_pct)" -gt 101 ]; then
    step "the hint zoomed to $(zoom_pct)%"
    double_click_low
fi
wait_until "the picture did not come back whole after the hint" zoom_at_most 101
step "the hint's ring came and went"

found_ids=()
for cat in $cats; do
    step "tapping $cat"
    click "$cat"
    found_ids+=("${cat##*neko_}")
    sleep 0.8  # apart by more than a double tap, which zooms when two cats stand side by side
done

wait_scene Clear 15
wait_element ClearText
sleep 0.5
shot clear
# shellcheck disable=SC2046
contrast=$(contrast_of "$out/clear.png" $(rect_of ClearText))
step "clear text: contrast $contrast"
[ "$contrast" -ge 80 ] ||
    fail "the clear screen shows no text where $(path_of ClearText) stands (contrast $contrast)"

# The round's cats, new to a fresh collection, and the count.
wait_element Found0/New 5
step "clear screen shows the round's cats with their New badges"

# ---- album -------------------------------------------------------------------

step "opening the album"
click AlbumButton
wait_scene Album
wait_element 'Card[0]/img'
# From the clear screen the album opens on the new cats only: this round's four.
wait_element 'Controls/NewButton' 5
if [ -z "$(rect_of 'Card[3]/img')" ] || [ -n "$(rect_of 'Card[4]/img')" ]; then
    fail "the album opened from the clear screen does not show just the round's four new cats"
fi
step "the album opens on the new cats; showing all"
click AllButton
wait_element 'Card[8]/img' 5

card() { echo "Card[$1]/img"; }
# Whether the card shows whole inside the scroll view.
inside() {
    local cy ch sy sh
    read -r _ cy _ ch <<<"$(rect_of "$(card "$1")")" || true
    read -r _ sy _ sh <<<"$(rect_of Scroll)" || true
    [ -n "${ch:-}" ] && [ -n "${sh:-}" ] &&
        [ "$cy" -ge "$sy" ] && [ $((cy + ch)) -le $((sy + sh)) ]
}

# Brings a card whole into view by dragging the album upwards.
scroll_to() {
    local scroll_h i
    read -r _ _ _ scroll_h <<<"$(rect_of Scroll)"
    for i in $(seq 90); do  # the album runs about 130 rows of cards
        inside "$1" && return 0
        drag Scroll $((-scroll_h * 6 / 10))
    done
    fail "dragging never brought the card of cat $1 into view"
}

# How a card shows its cat: the brightness shown where the cat's picture is
# opaque, against the picture's own. A found card shows the cat in its own
# colours (about 100%); an unfound one tints it dark (about 20%), whatever the
# cat's colours. The card behind the cat does not count.
share_shown() { awk -v s="$1" -v o="$2" 'BEGIN { print (o > 0 ? int(100 * s / o) : 0) }'; }

# The found cats in album order; a cat too dark in its own picture to show a
# tint is passed over for the next one found.
step "found cats: ${found_ids[*]}"
target=""
shots=0
for id in $(printf '%s\n' "${found_ids[@]}" | sort -n); do
    scroll_to "$id"
    # Every drag began on a card, and a drag that scrolls presses nothing.
    [ -z "$(rect_of Kakudai)" ] || fail "a drag opened the enlarged card"
    # An unfound card in the same view: a neighbour that was not found.
    unfound=""
    for d in 1 -1 2 -2 3 -3 4 -4 5 -5 6 -6; do
        n=$((id + d))
        if [ "$n" -ge 0 ] && ! printf '%s\n' "${found_ids[@]}" | grep -qx "$n" && inside "$n"; then
            unfound=$n
            break
        fi
    done
    [ -n "$unfound" ] || fail "no unfound card next to the card of cat $id"
    sleep 0.3
    shots=$((shots + 1))
    shot "album-$shots"
    { read -r fs fo fn fa && read -r us uo un ua; } <<<"$(picture_of "$out/album-$shots.png" \
        "$(card "$id")" "Image/cat/$id" "$(card "$unfound")" "Image/cat/$unfound")"
    step "found card $id: $fs of its picture's brightness $fo over $fn pixels, likeness $fa%;" \
        "unfound card $unfound: $us of $uo over $un pixels, likeness $ua%"
    if [ "$fn" -lt 100 ] || [ "$un" -lt 100 ]; then
        fail "the cards of cats $id and $unfound show too little of their pictures to judge"
    fi
    if [ "$fo" -ge 40 ] && [ "$uo" -ge 40 ]; then
        target=$id
        cp "$out/album-$shots.png" "$out/album.png"
        break
    fi
done
[ -n "$target" ] || fail "every found cat is too dark in its own picture to tell found from unfound"
# The found card shows its own cat, not another's: the shapes match (a card
# against its own picture gives 55 to 90%, scaled and filtered as it is drawn;
# against another cat's picture, -10 to 10%).
[ "$fa" -ge 35 ] || fail "the found card of cat $target does not show the cat's own picture (likeness $fa%)"
[ "$(share_shown "$fs" "$fo")" -ge 80 ] ||
    fail "the found card of cat $target is not in its own colours ($fs of $fo)"
[ "$(share_shown "$us" "$uo")" -le 50 ] ||
    fail "the unfound card of cat $unfound is not tinted dark ($us of $uo)"

# A tap on the found card shows it enlarged, in its colours too.
click "$(card "$target")"
wait_element LargeImage 5
sleep 0.3
shot enlarged
read -r ls lo _ la <<<"$(picture_of "$out/enlarged.png" LargeImage "Image/cat/$target")"
step "enlarged card of cat $target: $ls of its picture's brightness $lo, likeness $la%"
[ "$(share_shown "$ls" "$lo")" -ge 80 ] ||
    fail "the enlarged card of cat $target is not in its own colours ($ls of $lo)"
[ "$la" -ge 35 ] || fail "the enlarged card of cat $target does not show the cat's own picture (likeness $la%)"

# ---- back, settings and quitting ----------------------------------------------

gone() {
    local name=$1 i
    for i in $(seq 50); do
        alive
        [ -z "$(rect_of "$name")" ] && return 0
        sleep 0.1
    done
    fail "$name still shows"
}
back() { xdotool key --window "$wid" Escape; sleep 0.3; }

back
gone LargeImage
step "Escape closed the enlarged card"
back
wait_scene Top
step "Escape went home from the album"
click SettingsButton
wait_element MusicToggle 5
sleep 0.3
shot settings
click MusicToggle
sleep 0.3
back
gone MusicToggle
step "settings: music switched off, Escape closed the panel"
back
wait_element QuitYesButton 5
back
gone QuitYesButton
back
wait_element QuitYesButton 5
step "Escape on home asks to quit, a second Escape cancels; quitting"
click QuitYesButton
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$game_pid" 2>/dev/null || fail "Quit did not end the game"
wait "$game_pid" || true
game_pid=""
grep -q '"whisker_hunt_settings_music_on": *0' "$out/data/store.json" ||
    fail "the music setting was not kept in the store"

# ---- the end -----------------------------------------------------------------

grep -q "frames of Album" "$out/game.log" && grep "frames of" "$out/game.log" | sed 's/^/window_e2e: /'
# A component that threw, or a backend step that failed (an ad without an SDK is no fault).
if grep -E '^ERROR: (error in |cannot )' "$out/game.log" >&2; then
    fail "the game logged errors"
fi
[ -s "$out/data/store.json" ] || fail "the store was not saved on the way out"
step "passed"
