#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests: every check in Debian's chromium (playwright-core), then
# the checks every engine must pass in Firefox ESR (puppeteer-core over
# WebDriver BiDi) and WebKitGTK (selenium-webdriver over WebKitWebDriver,
# under its own X server). The npm packages are exactly as the lock file
# pins them; no test downloads a browser.
# Usage: run-browser-tests.sh PAGE NATIVE_SIM NATIVE_PLOT_TRACE; the page's
# pseudo-translated copy, tavrolin1-pseudo.html, lies beside PAGE.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
TAVROLIN_PAGE=$(realpath "$1") TAVROLIN_SIM=$(realpath "$2") TAVROLIN_PLOT_TRACE=$(realpath "$3") \
    TAVROLIN_PSEUDO_PAGE=$(realpath "$(dirname "$1")/tavrolin1-pseudo.html") \
    node --test "$here/page.test.mjs" "$here/experiment.test.mjs" "$here/views.test.mjs" \
        "$here/accessibility.test.mjs" "$here/language.test.mjs" \
        "$here/steps.test.mjs"
TAVROLIN_PAGE=$(realpath "$1") TAVROLIN_SIM=$(realpath "$2") TAVROLIN_PLOT_TRACE=$(realpath "$3") \
    xvfb-run -a -s '-screen 0 1920x1080x24' node --test "$here/engines.test.mjs"
