#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests: playwright-core from npm, exactly as the lock file pins
# it, driving Debian's chromium (no test downloads a browser).
# Usage: run-browser-tests.sh PAGE NATIVE_SIM NATIVE_PLOT_TRACE; the page's
# pseudo-translated copy, tavrolin1-pseudo.html, lies beside PAGE.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
TAVROLIN_PAGE=$(realpath "$1") TAVROLIN_SIM=$(realpath "$2") TAVROLIN_PLOT_TRACE=$(realpath "$3") \
    TAVROLIN_PSEUDO_PAGE=$(realpath "$(dirname "$1")/tavrolin1-pseudo.html") \
    node --test "$here/page.test.mjs" "$here/experiment.test.mjs" "$here/views.test.mjs" \
        "$here/accessibility.test.mjs" "$here/language.test.mjs"
