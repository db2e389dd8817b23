#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs pace_bench on a private Xvfb and openbox, as the end-to-end test does:
# ten showings on a quiet machine, ten with two busy loops at nice 5
# throughout, and ten where the loops stop 0.15 s after each showing starts.
# Usage: pace_bench.sh PACE_BENCH [SHOWINGS]
set -u
for tool in Xvfb openbox xprop nice; do
    command -v "$tool" >/dev/null || { echo "pace_bench needs $tool"; exit 1; }
done
source "$(dirname "$0")/../scripts/x-session.sh"
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT
start_x_session "$work" || exit 1
bench=$1
showings=${2:-10}
for load in quiet throughout dropped; do
    "$bench" "$showings" "$load" || exit 1
done
