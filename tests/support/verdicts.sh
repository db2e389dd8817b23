# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the script tests: each check says "ok   NAME" or "FAIL NAME" (with
# ": WHY" when given), failures are counted, and verdict ends the script with
# status 1 when any check failed.
failures=0
pass() { echo "ok   $1"; }
fail() {
    if (($# > 1)); then echo "FAIL $1: $2"; else echo "FAIL $1"; fi
    failures=$((failures + 1))
}
verdict() { exit $((failures > 0)); }
