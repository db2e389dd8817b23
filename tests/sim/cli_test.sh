#!/usr/bin/env bash
# Runs the real tavrolin-sim binary and checks what a script sees: exit status,
# standard output and standard error.
set -u
sim=$1
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

expect() { # name expected-status expected-stdout-lines expected-stderr -- args...
    local name=$1 status=$2 lines=$3 err=$4
    shift 5
    "$sim" "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    local gotLines
    gotLines=$(wc -l <"$tmp/out")
    if [[ $got != "$status" || $gotLines != "$lines" || $(cat "$tmp/err") != "$err" ]]; then
        echo "FAIL $name: status $got, $gotLines lines, stderr '$(cat "$tmp/err")'"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

expect full-run 0 1202 "" -- 1 1 0 350
expect failed-step 0 8 "" -- 1 1 0 450
expect refused 2 0 "Temperature must be between 250 and 450 degrees C." -- 1 1 0 451
expect overflow 2 0 "Floating point overflow." -- 1 1 0 1e40
expect usage 2 0 "usage: tavrolin-sim [--bytes] [--png FILE [--width W] [--scale S]] [--] H2 I2 HI TEMP" -- 1 1 0
expect dash-value 0 1202 "" -- --bytes -- -0 1 1 250

if [[ $("$sim" --bytes 1 1 0 350 | sed -n 2p | cut -d, -f3) != 810000000000 ]]; then
    echo "FAIL bytes: 1.0 is not printed as 810000000000"
    failures=$((failures + 1))
fi
exit $((failures > 0))
