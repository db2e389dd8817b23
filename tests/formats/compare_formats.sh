#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of tavrolin-sim (say the x87 one and the software one, or
# one under qemu) over a grid of inputs and fails on any difference in what
# they print or how they end: the stored bytes of every step, the decimal
# table, sweeps, refusals and failed steps. With "pictures", the plots too.
# Usage: compare_formats.sh "SIM_A [WRAPPER...]" "SIM_B [WRAPPER...]" [pictures]
set -u
read -r -a first <<<"$1"
read -r -a second <<<"$2"
pictures=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=0
differences=0

# Runs both with the same arguments and compares stdout, stderr and status.
same() {
    "${first[@]}" "$@" >"$work/a.out" 2>"$work/a.err"
    echo $? >>"$work/a.out"
    "${second[@]}" "$@" >"$work/b.out" 2>"$work/b.err"
    echo $? >>"$work/b.out"
    runs=$((runs + 1))
    if ! cmp -s "$work/a.out" "$work/b.out" || ! cmp -s "$work/a.err" "$work/b.err"; then
        differences=$((differences + 1))
        ((differences <= 10)) && echo "DIFFERENT: $*"
    fi
}

# The same picture from both programs: NAME for the message, then the
# arguments that follow --png FILE.
same_picture() {
    local name=$1
    shift
    "${first[@]}" --png "$work/a.png" "$@" 2>/dev/null
    "${second[@]}" --png "$work/b.png" "$@" 2>/dev/null
    runs=$((runs + 1))
    if ! cmp -s "$work/a.png" "$work/b.png"; then
        differences=$((differences + 1))
        echo "DIFFERENT picture: $name"
    fi
}

concentrations=(0 1e-30 0.001 0.01 0.1 0.2267 0.3 0.5 0.73 0.999999 1 1.0000001)
hydrogen_iodide=(0 1e-20 0.05 0.5 1 1.5 1.999 2 2.5)
temperatures=(249.9 250 250.0000001 275 300 333.3 350 375 400 420 425 430 440 449.99 450 451)
for h2 in "${concentrations[@]}"; do
    for i2 in 0 0.1 0.5 1; do
        for hi in 0 0.5 2; do
            for t in 250 350 450; do
                same --bytes -- "$h2" "$i2" "$hi" "$t"
            done
        done
    done
done
for hi in "${hydrogen_iodide[@]}"; do
    for t in "${temperatures[@]}"; do
        same --bytes -- 0.5 0.5 "$hi" "$t"
        same -- 0.5 0.5 "$hi" "$t"
    done
done
# Texts the reader has to work at: long digit strings, exponents at the
# ends of the working range, signs, spaces and refusals.
for text in 0.1000000000000000000000000000001 3.14159265358979323846264338327950288 \
    1e-4950 1e-4940 4e-4951 1.2e4932 1.19e4932 1e40 1e38 1.7e38 1e-39 2.9e-39 \
    " 0.5" "+0.5" "-0" "0.5e0" ".5" "5." "1e" "abc" "0x1p-2" "" "9999999999999999999999e-22"; do
    same --bytes -- "$text" 0.5 0 350
    same --bytes -- 0.5 0.5 0 "$text"
done
same --sweep 250:450:0.5 -- 1 1 0
# Experiments: every kind of change, its arithmetic at the bounds, refusals,
# and a run that fails before its change.
for changes in "H2+0.5" "I2-0.2 T=400" "HI+1 V=0.5 T=250 I2+0.7" "V=0.25" "V=4 T=450" \
    "H2+0.1 I2+0.1 HI+0.1 H2-0.1" "T=333.3 V=3 HI-0.0000001" "HI+2.6" "H2-1" \
    "I*=0.5 I2-0.1 V=2 HI+0.3 T=400" "I*=1 HI-1.5 I2+0.2 V=0.25" "I*=0.5 I*=0.3" "I*=0"; do
    read -r -a words <<<"$changes"
    arguments=()
    for change in "${words[@]}"; do
        arguments+=(--change "$change")
    done
    for input in "1 1 0 350" "0.3 0.2 0.1 250" "0 0 2 420" "1 1 0 450"; do
        read -r -a values <<<"$input"
        same --bytes "${arguments[@]}" -- "${values[@]}"
    done
    same "${arguments[@]}" -- 0.5 0.5 0 300
done
# One-second steps: runs across the range, experiments and a sweep.
for input in "1 1 0 440" "0 0 2 450" "0.3 0.2 0.1 250" "0.001 1 0 425"; do
    read -r -a values <<<"$input"
    same --bytes --steps 1 -- "${values[@]}"
done
same --bytes --steps 1 --change T=450 --change V=0.5 -- 1 1 0 350
same --steps 1 --change H2+0.5 --change HI-0.2 -- 0.5 0.5 0 420
same --bytes --steps 1 --change I*=0.25 --change I2-0.1 -- 0.5 0.5 0 420
same --steps 1 --sweep 250:450:25 -- 1 1 0
same --bytes --sweep 250:450:2.5 -- 0.3 0.7 1.1
same --sweep 250:450:1 -- 0 0 2

if [[ $pictures == pictures ]]; then
    for input in "1 1 0 350" "0.5 0.5 0 300" "0.3 0.2 0.1 250" "0 0 2 450" "1 1 2 420" \
        "0.01 0.01 0 400" "1 1 0 450"; do
        for width in 640 1030 1920; do
            read -r -a values <<<"$input"
            # The rates and Q views (log10 Q is computed in the working
            # format too) at two of the widths.
            for view in concentrations rates q; do
                [[ $view == concentrations || $width != 1920 ]] || continue
                same_picture "$input at $width, $view" --width "$width" --view "$view" \
                    -- "${values[@]}"
            done
        done
    done
    same_picture "1 1 0 at 440 with 1-second steps" --steps 1 -- 1 1 0 440
    same_picture "iodine labelled, then H2 added, in the label view" --view label \
        --change 'I*=0.5' --change H2+0.5 -- 1 1 0 350
    # The molecules follow the working format's rates and concentrations.
    same_picture "iodine labelled, then the volume halved, in the molecules view" \
        --view molecules --width 1920 --change 'I*=0.5' --change V=0.5 -- 1 1 0 350
    same_picture "0 0 2 at 440 with 1-second steps, in the molecules view" --view molecules \
        --steps 1 -- 0 0 2 440
    for width in 640 1030; do
        for view in concentrations rates q; do
            same_picture "an experiment at $width, $view" --width "$width" --view "$view" \
                --change H2+0.5 --change T=400 --change V=0.5 -- 1 1 0 350
        done
    done
fi

echo "$runs runs compared, $differences different"
exit $((differences > 0))
