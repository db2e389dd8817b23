# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end test and the pace benchmark: a private Xvfb
# screen with openbox on it, as a student's desktop would have.
#   start_x_session DIR  starts both (DIR holds the display number), exports
#                        DISPLAY and records their pids in x_session_pids
#   stop_x_session       ends them
#   wait_for SECONDS CMD polls CMD about every 0.2 s; the bound only guards
#                        against a hang
#   find_window TITLE    the id of a window with that title, if any
#   has_window TITLE     whether there is one
#   no_window_reason PID sets missing_window to why the program started as
#                        PID (a child of this shell) showed no window

x_session_pids=()

wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 5))
    until "$@"; do
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.2
    done
}

find_window() { xdotool search --name "$1" 2>/dev/null | head -1; }
has_window() { [[ -n $(find_window "$1") ]]; }

no_window_reason() {
    local pid=$1 status
    if kill -0 "$pid" 2>/dev/null; then
        missing_window="the window did not appear"
        return
    fi
    wait "$pid"
    status=$?
    if ((status == 0)); then
        # The single-instance guard ends a second copy at once, with status 0.
        missing_window="another copy of the program is running as this user, so this one ended at once"
    else
        missing_window="the program ended with status $status before its window appeared"
    fi
}

x_session_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_x_session() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
    x_session_pids+=($!)
    wait_for 20 test -s "$dir/display" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(cat "$dir/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    openbox >/dev/null 2>&1 &
    x_session_pids+=($!)
    wait_for 20 x_session_wm_ready || { echo "openbox did not start"; return 1; }
}

stop_x_session() {
    local pid
    for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null; done
    x_session_pids=()
}
