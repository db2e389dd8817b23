#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The companion's whole-process time for a table run against a plain C
# program doing the same run: the median over ROUNDS rounds of RUNS runs
# each, user + system time per run, and the ratio.
# Usage: companion_time.sh TAVROLIN_SIM MINIMAL_RUN [ROUNDS] [RUNS]
set -euo pipefail
sim=$1
minimal=$2
rounds=${3:-11}
runs=${4:-200}

# Prints the user + system milliseconds per run of one round.
round() {
    local start end
    start=$(awk '{print $16 + $17}' /proc/$$/stat)
    for ((i = 0; i < runs; i++)); do
        "$@" 1 1 0 350 >/dev/null
    done
    end=$(awk '{print $16 + $17}' /proc/$$/stat)
    echo "scale=4; ($end - $start) * 1000 / $(getconf CLK_TCK) / $runs" | bc
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for ((r = 0; r < rounds; r++)); do
    round "$sim" >>"${TMPDIR:-/tmp}/companion_sim.$$"
    round "$minimal" >>"${TMPDIR:-/tmp}/companion_c.$$"
done
sim_ms=$(median <"${TMPDIR:-/tmp}/companion_sim.$$")
c_ms=$(median <"${TMPDIR:-/tmp}/companion_c.$$")
rm -f "${TMPDIR:-/tmp}/companion_sim.$$" "${TMPDIR:-/tmp}/companion_c.$$"
echo "tavrolin-sim table run: $sim_ms ms of process time (median of $rounds rounds of $runs runs)"
echo "plain C program:        $c_ms ms"
echo "ratio:                  $(echo "scale=2; $sim_ms / $c_ms" | bc)"
