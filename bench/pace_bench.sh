#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs pace_bench on a private Xvfb and openbox, as the end-to-end test does.
# Usage: pace_bench.sh PACE_BENCH [SHOWINGS]
set -u
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "pace_bench needs $tool"; exit 1; }
done
source "$(dirname "$0")/../scripts/x-session.sh"
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT
start_x_session "$work" || exit 1
"$@"
