#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server and window manager: type the four
# values, press Enter, pause and resume the run with P, wait for its end,
# check the screenshot, read the plot with the mouse, save the picture with Ctrl+S and copy it with Ctrl+C
# (both must be tavrolin-sim's picture), check that a second copy exits at
# once, close both windows and check exit code 0.
# Usage: e2e_test.sh TAVROLIN1 TAVROLIN_SIM [SCREENSHOT]
set -u
app=$1
sim=$2
shot=${3:-$(mktemp --suffix=.png)}
for tool in Xvfb openbox xdotool xwininfo xprop xclip import convert compare bc; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../../scripts/x-session.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
# Settings of its own: a zoom or colours the user keeps do not reach the run.
export XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*"; exit 1; }

start_x_session "$work" || fail "no X session"

"$app" >"${E2E_APP_LOG:-$work/app.log}" 2>&1 &
app_pid=$!
pids+=($app_pid)
if ! wait_for 30 has_window 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium'; then
    no_window_reason "$app_pid"
    fail "the parameter window did not appear: $missing_window"
fi
main=$(find_window 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium')
xdotool windowactivate --sync "$main"

# The caret starts in the hydrogen box.
xdotool type --delay 30 "1"
xdotool key Tab
xdotool type --delay 30 "1"
xdotool key Tab
xdotool type --delay 30 "0"
xdotool key Tab
xdotool type --delay 30 "350"
started=$(date +%s.%N)
xdotool key Return

wait_for 30 has_window 'Graph of results' || fail "the graph window did not appear"
graph=$(find_window 'Graph of results')
# The client area on the screen.
info=$(xwininfo -id "$graph")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")

# Whether a colour shows in a client rectangle of the last screenshot.
shows() { # colour left top width height
    convert "$shot" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage -unique-colors txt:- |
        grep -qi "$1"
}
# A fingerprint of a client rectangle of a fresh screenshot.
region() { # left top width height
    import -window root "$shot" 2>/dev/null &&
        convert "$shot" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage rgb:- | md5sum
}
run_ended() {
    import -window root "$shot" 2>/dev/null && shows '#008080' 500 30 40 16
}

# P pauses: the hint turns to "resume" and the plot holds; P again resumes.
hint_shown() { import -window root "$shot" 2>/dev/null && shows '#808080' 88 436 154 14; }
wait_for 30 hint_shown || fail "no pause hint during the run"
hint=$(region 88 436 190 14)
xdotool key p
hint_changed() { [[ $(region 88 436 190 14) != "$hint" ]]; }
wait_for 20 hint_changed || fail "P did not change the pause hint"
run_ended && fail "the run ended before P could pause it"
sleep 0.3 # the step under way when P came is still drawn
held=$(region 80 40 $((WIDTH - 100)) 361)
sleep 1
[[ $(region 80 40 $((WIDTH - 100)) 361) == "$held" ]] || fail "the plot moved while paused"
xdotool key p
wait_for 120 run_ended || fail "the final values did not appear after P resumed the run"
ended=$(date +%s.%N)
echo "run wall time, 1.3 s of pause included: $(echo "$ended - $started" | bc) s" \
    "(graph window ${WIDTH}x${HEIGHT})"

shows '#FFFFFF' 81 41 $((WIDTH - 102)) 358 || fail "no white H2 curve"
shows '#800080' 81 41 $((WIDTH - 102)) 358 || fail "no purple I2 curve"
shows '#008080' 81 41 $((WIDTH - 102)) 358 || fail "no teal HI curve"
shows '#000000' 79 100 2 200 || fail "no concentration axis"
shows '#000000' 200 399 400 2 || fail "no time axis"
shows '#800080' 216 30 40 16 || fail "no final I2 value"
shows '#FFFFFF' 118 30 40 16 || fail "no final H2 value"

# The real mouse over the finished plot shows the reading cursor: a line at
# the nearest step and a box with its values in the species' colours, which
# lies above the plot: moving away leaves the window as it was.
plot_band=$(region 80 40 $((WIDTH - 100)) 361)
line_x=$((80 + (WIDTH - 100) / 4))
xdotool mousemove $((X + line_x)) $((Y + 250))
cursor_shown() {
    [[ $(region 80 40 $((WIDTH - 100)) 361) != "$plot_band" ]] &&
        shows '#000000' $line_x 60 1 300 && shows '#008080' $((line_x + 4)) 44 100 80
}
wait_for 20 cursor_shown || fail "the mouse over the plot showed no reading cursor"
xdotool mousemove $((X + 40)) $((Y + 20))
cursor_gone() { [[ $(region 80 40 $((WIDTH - 100)) 361) == "$plot_band" ]]; }
wait_for 20 cursor_gone || fail "the reading cursor stayed, or left a mark, when the mouse left"

# The finished plot, kept: the companion's picture for the window's outer width.
read -r left right _ < <(xprop -id "$graph" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
"$sim" --png "$work/companion.png" --width $((WIDTH + left + right)) -- 1 1 0 350 ||
    fail "tavrolin-sim could not draw the picture"
same_picture() { [[ $(compare -metric AE "$1" "$work/companion.png" null: 2>&1) == 0 ]]; }
xdotool windowactivate --sync "$graph" key ctrl+s
wait_for 20 has_window 'Save Picture' || fail "Ctrl+S opened no save dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$work/saved.png"
xdotool key Return
wait_for 20 test -s "$work/saved.png" || fail "the picture was not saved"
same_picture "$work/saved.png" || fail "the saved picture is not tavrolin-sim's"
xdotool windowactivate --sync "$graph" key ctrl+c
copied() { xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null; }
wait_for 20 copied || fail "Ctrl+C put no picture on the clipboard"
same_picture "$work/copied.png" || fail "the copied picture is not tavrolin-sim's"

# A second copy ends at once with exit code 0.
timeout 20 "$app" >/dev/null 2>&1
second=$?
[[ $second == 0 ]] || fail "the second copy ended with $second"
kill -0 "$app_pid" 2>/dev/null || fail "the first copy ended"

xdotool windowactivate --sync "$graph" key Return
graph_closed() { ! xdotool search --onlyvisible --name 'Graph of results' >/dev/null 2>&1; }
wait_for 20 graph_closed || fail "the graph window did not close"
xdotool windowactivate --sync "$main" key alt+F4
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 20 app_ended || fail "the program did not end"
wait "$app_pid"
status=$?
[[ $status == 0 ]] || fail "the program ended with $status"
echo "PASS: end-to-end run, screenshot $shot"
