#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real tavrolin-sim binary and checks what a script sees: exit status,
# standard output and standard error.
set -u
sim=$1
pictures=${2:-no-pictures} # "pictures" when the build draws them
source "$(dirname "$0")/../support/verdicts.sh"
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
        fail "$name" "status $got, $gotLines lines, stderr '$(cat "$tmp/err")'"
    else
        pass "$name"
    fi
}

expect full-run 0 1202 "" -- 1 1 0 350
expect failed-step 0 8 "" -- 1 1 0 450
expect refused 2 0 "Temperature must be between 250 and 450 degrees C." -- 1 1 0 451
expect overflow 2 0 "Floating point overflow." -- 1 1 0 1e40
usage="usage: tavrolin-sim [--bytes] [--png FILE [--width W] [--scale S] [--colours C]
                    [--view V] [--compare RUN]...] [--steps 60|1] [--change C]...
                    [--] H2 I2 HI TEMP
       tavrolin-sim [--bytes] [--steps 60|1] --sweep FROM:TO:STEP [--] H2 I2 HI"
expect one-second-steps 0 1202 "" -- --steps 1 1 1 0 440
expect bad-steps 2 0 "tavrolin-sim: --steps: Value 30 is not 60 or 1
$usage" -- --steps 30 1 1 0 440
expect usage 2 0 "tavrolin-sim: four values are needed (H2 I2 HI TEMP), got 3
$usage" -- 1 1 0
expect version 0 1 "" -- --version
expect unknown-view 2 0 "tavrolin-sim: --view: Value side is not concentrations, rates, q, label or molecules
$usage" -- --png a.png --view side 1 1 0 350
expect view-by-number 2 0 "tavrolin-sim: --view: Value 1 is not concentrations, rates, q, label or molecules
$usage" -- --png a.png --view 1 1 1 0 350
expect view-without-picture 2 0 "tavrolin-sim: --view requires --png
$usage" -- --view rates 1 1 0 350
# Control characters in a value come back escaped, on the message's one line.
expect width-with-newline 2 0 "tavrolin-sim: --width: Value 640\\n is not a whole decimal number
$usage" -- --png a.png --width $'640\n' 1 1 0 350
expect sweep-with-escape 2 0 "tavrolin-sim: --sweep wants FROM:TO:STEP, three decimal numbers \
with at most 6 digits before the point and 6 after, got \"250\\x1b[31m:300:50\"
$usage" -- --sweep $'250\e[31m:300:50' 1 1 0
expect sweep 0 6 "" -- --sweep 250:450:50 1 1 0
expect dash-value 0 1202 "" -- --bytes -- -0 1 1 250
# An experiment: each change adds a row and another 1200 steps; a refused
# change writes nothing.
expect experiment 0 $((1202 + 2 * 1201)) "" -- --change H2+0.5 --change T=400 1 1 0 350
expect experiment-bytes 0 $((1202 + 1201)) "" -- --bytes --change=V=0.5 1 1 0 350
expect labelled-iodine 0 $((1202 + 1201)) "" -- --change 'I*=0.5' 1 1 0 350
expect labelled-twice 2 0 "tavrolin-sim: --change I*=0.5: Iodine is labelled only once in an \
experiment" -- --change 'I*=0.5' --change T=400 --change 'I*=0.5' 1 1 0 350
expect change-out-of-range 2 0 "tavrolin-sim: --change HI+3: Hydrogen Iodide concentration \
after the change must be between 0 and 4" -- --change HI+1 --change HI+3 1 1 0 350
expect change-unreadable 2 0 "tavrolin-sim: --change T=1,5e2: Temperature must be between \
250 and 450 degrees C." -- --change T=1,5e2 1 1 0 350
expect change-with-escape 2 0 "tavrolin-sim: --change H2\x1b[31m: A change is H2, I2 or HI \
with + or - and an amount (H2+0.5), T= and a temperature (T=400), V= and a volume factor \
(V=0.5), or I*= and a share of iodine to label (I*=0.5)" -- --change $'H2\e[31m' 1 1 0 350
expect change-after-failed-step 2 0 "tavrolin-sim: --change H2+0.5: the run before it ended \
early, as a step failed, so it takes no change" -- --change H2+0.5 1 1 0 450
expect nine-changes 2 0 "tavrolin-sim: an experiment takes at most 8 changes (--change), got 9
$usage" -- --change T=300 --change T=300 --change T=300 --change T=300 --change T=300 \
    --change T=300 --change T=300 --change T=300 --change T=300 1 1 0 350
expect compare-refused 2 0 "tavrolin-sim: --compare 0/0/5/350: Hydrogen Iodide concentration \
must be between 2 and 0.0" -- --png "$tmp/compare.png" --compare 0/0/5/350 1 1 0 350
expect compare-change-refused 2 0 "tavrolin-sim: --compare 0/0/2/350/HI+3: HI+3: Hydrogen \
Iodide concentration after the change must be between 0 and 4" -- --png "$tmp/compare.png" \
    --compare 0/0/2/350/HI+3 1 1 0 350
expect compare-short 2 0 "tavrolin-sim: --compare 0/0/2: a run to compare is H2/I2/HI/TEMP, \
then its changes, each after a slash, then steps=1 for 1-second steps" -- \
    --png "$tmp/compare.png" --compare 0/0/2 1 1 0 350
expect compare-without-picture 2 0 "tavrolin-sim: --compare requires --png
$usage" -- --compare 0/0/2/350 1 1 0 350
expect five-compares 2 0 "tavrolin-sim: a picture compares at most 4 runs (--compare), got 5
$usage" -- --png "$tmp/compare.png" --compare 0/0/2/350 --compare 0/0/2/350 \
    --compare 0/0/2/350 --compare 0/0/2/350 --compare 0/0/2/350 1 1 0 350
expect change-with-sweep 2 0 "tavrolin-sim: --sweep excludes --change
$usage" -- --change T=300 --sweep 250:300:50 1 1 0

# A change row writes its change so that, given again as --change, it gives
# the same experiment: the same table, byte for byte. Twelve and forty
# digits, the second one taking I2 to exactly 0.
replay() { # name changes...
    local name=$1
    shift
    local given=()
    for change in "$@"; do given+=(--change "$change"); done
    "$sim" "${given[@]}" 1 1 0 350 >"$tmp/given" 2>"$tmp/err" || {
        fail "$name" "refused: $(cat "$tmp/err")"
        return
    }
    local written=()
    while IFS= read -r change; do written+=(--change "$change"); done < <(
        awk -F, 'NR > 2 && $NF ~ /^(H2|I2|HI|T|V)[-+=]/ { print $NF }' "$tmp/given")
    if "$sim" "${written[@]}" 1 1 0 350 >"$tmp/replayed" 2>"$tmp/err" &&
        cmp -s "$tmp/given" "$tmp/replayed"; then
        pass "$name"
    else
        fail "$name" "replaying ${written[*]} gave another table: $(cat "$tmp/err")"
    fi
}
replay change-of-twelve-digits-replayed H2+0.123456789012 T=351.123456789
replay removal-to-exactly-zero-replayed I2-0.22671069139278188231401145458221435546875 \
    HI-0.9999999999999
replay volume-of-forty-digits-replayed V=2.999999999999999999999999999999999999999

if [[ $("$sim" --bytes 1 1 0 350 | sed -n 2p | cut -d, -f3) != 810000000000 ]]; then
    fail bytes "1.0 is not printed as 810000000000"
fi

# $got, the status, and $tmp/err against what was expected.
judge() { # name expected-status expected-stderr
    if [[ $got != "$2" || $(cat "$tmp/err") != "$3" ]]; then
        fail "$1" "status $got, stderr '$(cat "$tmp/err")'"
    else
        pass "$1"
    fi
}

# Output that cannot be written is a failure: one line naming the output and
# the system's reason, exit 1.
full="tavrolin-sim: cannot write standard output: No space left on device"
"$sim" 1 1 0 300 >/dev/full 2>"$tmp/err"
got=$?
judge table-to-full-device 1 "$full"
"$sim" --bytes 1 1 0 300 >/dev/full 2>"$tmp/err"
got=$?
judge bytes-to-full-device 1 "$full"
"$sim" --help >/dev/full 2>"$tmp/err"
got=$?
judge help-to-full-device 1 "$full"
"$sim" 1 1 0 300 >&- 2>"$tmp/err"
got=$?
judge table-to-closed-output 1 "tavrolin-sim: cannot write standard output: Bad file descriptor"
"$sim" 1 1 0 451 >&- 2>"$tmp/err"
got=$?
judge refusal-with-closed-output 2 "Temperature must be between 250 and 450 degrees C."
# A file size limit cuts the table off after 12 KiB, as a full disk would.
(
    trap '' XFSZ
    ulimit -f 12
    "$sim" 1 1 0 300 >"$tmp/limited.csv" 2>"$tmp/err"
)
got=$?
judge table-past-file-size-limit 1 "tavrolin-sim: cannot write standard output: File too large"

# The same without the caller's help: the program itself turns the signals of
# a file-size limit and a closed pipe into failed writes. What reached the
# file before the limit stays there; the program does not own it.
(
    ulimit -f 12
    "$sim" 1 1 0 300 >"$tmp/limited.csv" 2>"$tmp/err"
)
got=$?
judge file-size-limit-is-no-signal 1 "tavrolin-sim: cannot write standard output: File too large"
[[ $(wc -c <"$tmp/limited.csv") == 12288 ]] ||
    fail file-size-limit-is-no-signal "$(wc -c <"$tmp/limited.csv") bytes kept, not 12288"
# A closed pipe: the reader takes one line and goes; the table is larger than
# the pipe holds, so a later write fails.
"$sim" 1 1 0 300 2>"$tmp/err" | head -1 >/dev/null
got=${PIPESTATUS[0]}
judge closed-pipe-is-no-signal 1 "tavrolin-sim: cannot write standard output: Broken pipe"

# A small full file system, where this machine lets the test make one.
small=$tmp/small
mkdir "$small"
if unshare -m sh -c "mount -t tmpfs -o size=12k tmpfs '$small' &&
                     '$sim' 1 1 0 300 >'$small/run.csv' 2>'$tmp/err'
                     echo \$? >'$tmp/status'" 2>/dev/null && [[ -s $tmp/status ]]; then
    got=$(cat "$tmp/status")
    judge table-to-full-file-system 1 "$full"
else
    echo "skip table-to-full-file-system: cannot mount a small tmpfs here"
fi

# A table run loads no toolkit library; only --png loads the picture module.
if LD_DEBUG=files "$sim" 1 1 0 300 2>&1 >/dev/null | grep -q 'libQt\|tavrolin-picture'; then
    fail table-run-loads-no-toolkit "$(LD_DEBUG=files "$sim" 1 1 0 300 2>&1 >/dev/null |
        grep -o 'file=[^ ]*Qt[^ ]*' | head -3)"
else
    pass table-run-loads-no-toolkit
fi

if [[ $pictures == pictures ]]; then
    if LD_DEBUG=files "$sim" --png "$tmp/loaded.png" 1 1 0 300 2>&1 | grep -q 'tavrolin-picture'; then
        pass picture-run-loads-the-module
    else
        fail picture-run-loads-the-module "the module was not loaded"
    fi

    # A failed picture write leaves an earlier file as it was and no other.
    picture=$tmp/pictures/plot.png
    mkdir "$tmp/pictures"
    printf 'earlier' >"$picture"
    (
        trap '' XFSZ
        ulimit -f 8
        "$sim" --png "$picture" 1 1 0 300 2>"$tmp/err"
    )
    got=$?
    judge picture-past-file-size-limit 1 "tavrolin-sim: cannot write $picture: File too large"
    if ! printf earlier | cmp -s - "$picture" || [[ $(ls -A "$tmp/pictures") != plot.png ]]; then
        fail picture-past-file-size-limit "the earlier file changed or a partial file is left"
    fi
    if unshare -m sh -c "mount -t tmpfs -o size=12k tmpfs '$small' &&
                         '$sim' --png '$small/plot.png' 1 1 0 300 2>'$tmp/err'
                         echo \$? >'$tmp/status'; ls -A '$small' >'$tmp/left'" 2>/dev/null &&
        [[ -s $tmp/status ]]; then
        got=$(cat "$tmp/status")
        judge picture-to-full-file-system 1 \
            "tavrolin-sim: cannot write $small/plot.png: No space left on device"
        [[ -s $tmp/left ]] && fail picture-to-full-file-system "left $(cat "$tmp/left")"
    else
        echo "skip picture-to-full-file-system: cannot mount a small tmpfs here"
    fi

    # A save renames a new file over the name: a device, pipe or socket there
    # is refused and left as it is, and nothing else appears. The device is
    # one of the test's own (made as root, who could replace /dev/null).
    specials=$tmp/specials
    mkdir "$specials"
    mkfifo "$specials/pipe.png"
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$specials/socket.png"
    ln -s pipe.png "$specials/link.png"
    kinds=(pipe socket link)
    if mknod "$specials/device.png" c 1 3 2>/dev/null; then
        kinds+=(device)
    else
        echo "skip picture-onto-device: cannot make a device node here"
    fi
    listing() { find "$specials" -printf '%f %y\n' | sort; }
    before=$(listing)
    for kind in "${kinds[@]}"; do
        case $kind in
        pipe | link) what="a pipe" ;;
        socket) what="a socket" ;;
        device) what="a device" ;;
        esac
        "$sim" --png "$specials/$kind.png" 1 1 0 300 2>"$tmp/err"
        got=$?
        judge "picture-onto-$kind" 1 \
            "tavrolin-sim: cannot write $specials/$kind.png: it is $what, not a file"
        [[ $(listing) == "$before" ]] || fail "picture-onto-$kind" "$(listing)"
    done

    "$sim" --png "$tmp/no"$'\n'"folder/x.png" 1 1 0 300 2>"$tmp/err"
    got=$?
    judge name-with-newline 1 \
        "tavrolin-sim: cannot write $tmp/no\\nfolder/x.png: No such file or directory"

    # Sizes that are no decimal number are refused and leave no file.
    mkdir "$tmp/sizes"
    for size in "--scale nan" "--scale NaN" "--scale -nan" "--scale nan(0x1)" "--scale inf" \
        "--width 300 --scale -nan" "--scale 0x2" "--width 0x280" "--width 640.0"; do
        # shellcheck disable=SC2086 # the option and its value
        "$sim" --png "$tmp/sizes/plot.png" $size 1 1 0 300 >/dev/null 2>"$tmp/err"
        got=$?
        if [[ $got != 2 || $(head -1 "$tmp/err") != *"is not a"*"decimal number" ]]; then
            fail "refused-size $size" "status $got, stderr '$(head -1 "$tmp/err")'"
        elif [[ -n $(ls -A "$tmp/sizes") ]]; then
            fail "refused-size $size" "left $(ls -A "$tmp/sizes")"
        else
            pass "refused-size $size"
        fi
    done
    # A leading zero is not octal: 0640 is 640 pixels wide.
    "$sim" --png "$tmp/sizes/wide.png" --width 0640 1 1 0 300 2>"$tmp/err"
    got=$?
    judge width-with-leading-zero 0 ""
    width=$(od -An -tu1 -j16 -N4 "$tmp/sizes/wide.png" | awk '{print $3 * 256 + $4}')
    [[ $width == 640 ]] || fail width-with-leading-zero "$width pixels wide"

    # A name that is not valid UTF-8 is refused, never written as another name.
    mkdir "$tmp/names"
    "$sim" --png "$tmp/names/x"$'\xff\xfe\x80'".png" 1 1 0 300 2>"$tmp/err"
    got=$?
    judge name-not-utf-8 2 \
        "tavrolin-sim: the --png file name is not valid in this system's character encoding"
    [[ -z $(ls -A "$tmp/names") ]] || fail name-not-utf-8 "wrote $(ls -A "$tmp/names")"

    # Nothing on standard error that the user did not cause, and no runtime
    # folder left behind, when the session has no runtime folder or bus.
    mkdir "$tmp/scratch"
    env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS TMPDIR="$tmp/scratch" \
        "$sim" --png "$tmp/quiet.png" 1 1 0 300 2>"$tmp/err"
    got=$?
    judge quiet-without-runtime-folder 0 ""
    [[ -z $(ls -A "$tmp/scratch") ]] || fail quiet-without-runtime-folder "left $(ls -A "$tmp/scratch")"
fi
verdict
