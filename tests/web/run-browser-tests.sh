#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests: playwright-core from npm, exactly as the lock file pins
# it, driving Debian's chromium (no test downloads a browser).
# Usage: run-browser-tests.sh PAGE NATIVE_SIM NATIVE_PLOT_TRACE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
TAVROLIN_PAGE=$(realpath "$1") TAVROLIN_SIM=$(realpath "$2") TAVROLIN_PLOT_TRACE=$(realpath "$3") \
    node --test "$here/page.test.mjs" "$here/experiment.test.mjs" "$here/views.test.mjs" \
        "$here/accessibility.test.mjs"
