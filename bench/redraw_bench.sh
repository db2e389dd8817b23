#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A finished plot drawn again in Chromium, Firefox ESR and WebKitGTK
# (redraw_bench.mjs), with the browser tests' npm packages, under an X server
# wide enough for a 1920-pixel page. Usage: redraw_bench.sh PAGE [ENGINE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
xvfb-run -a -s '-screen 0 2560x1440x24' node "$root/bench/redraw_bench.mjs" "$(realpath "$1")" "${@:2}"
