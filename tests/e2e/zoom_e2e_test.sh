#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server and window manager, zoomed from the
# keyboard: Ctrl+Plus twice in the parameter window (150 %), a run in the
# graph window, Ctrl+S; the saved picture must be tavrolin-sim's for the
# window's outer width in plot pixels at scale 1.5, and the zoom is kept for
# the next start.
# Usage: zoom_e2e_test.sh TAVROLIN1 TAVROLIN_SIM [SCREENSHOT]
set -u
app=$1
sim=$2
shot=${3:-$(mktemp --suffix=.png)}
for tool in Xvfb openbox xdotool xwininfo xprop import compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../../scripts/x-session.sh"
work=$(mktemp -d)
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*"; exit 1; }

start_x_session "$work" || fail "no X session"
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
width_of() { xwininfo -id "$1" | sed -n 's/.*Width: *//p'; }
if ! wait_for 30 has_window 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium'; then
    no_window_reason "$app_pid"
    fail "the parameter window did not appear: $missing_window"
fi
main=$(find_window 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium')
xdotool windowactivate --sync "$main"
[[ $(width_of "$main") == 440 ]] || fail "the parameter window is not at its design width"
xdotool key ctrl+plus ctrl+plus
grown() { [[ $(width_of "$main") == 660 ]]; }
wait_for 20 grown || fail "Ctrl+Plus twice did not make the parameter window 150 % wide"

xdotool type --delay 30 "1"
xdotool key Tab
xdotool type --delay 30 "1"
xdotool key Tab
xdotool type --delay 30 "0"
xdotool key Tab
xdotool type --delay 30 "350"
xdotool key Return
wait_for 30 has_window 'Graph of results' || fail "the graph window did not appear"
graph=$(find_window 'Graph of results')

# The run has ended when Close alone answers the keyboard: Ctrl+S opens the
# save dialog only then.
read -r left right _ < <(xprop -id "$graph" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer=$(($(width_of "$graph") + left + right))
saved() { test -s "$work/saved.png"; }
ask_to_save() {
    xdotool windowactivate --sync "$graph" key ctrl+s
    wait_for 2 has_window 'Save Picture'
}
wait_for 180 ask_to_save || fail "Ctrl+S opened no save dialog after the run"
xdotool key ctrl+a
xdotool type --delay 10 "$work/saved.png"
xdotool key Return
wait_for 20 saved || fail "the picture was not saved"
import -window root "$shot" 2>/dev/null

logical=$((outer * 100 / 150))
"$sim" --png "$work/companion.png" --width "$logical" --scale 1.5 -- 1 1 0 350 ||
    fail "tavrolin-sim could not draw the picture"
[[ $(compare -metric AE "$work/saved.png" "$work/companion.png" null: 2>&1) == 0 ]] ||
    fail "the saved picture is not tavrolin-sim --width $logical --scale 1.5"
grep -qx 'Zoom=150' "$XDG_CONFIG_HOME/tavrolin1/tavrolin1.conf" || fail "the zoom was not kept"

xdotool windowactivate --sync "$graph" key Return
xdotool windowactivate --sync "$main" key alt+F4
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 20 ended || fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=
[[ $status == 0 ]] || fail "the program ended with $status"
[[ ! -s $work/app.log ]] || fail "the program wrote: $(cat "$work/app.log")"
echo "PASS: zoomed run saved as tavrolin-sim --width $logical --scale 1.5, screenshot $shot"
