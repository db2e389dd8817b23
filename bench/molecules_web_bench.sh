#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The molecules view's frames in Chromium, Firefox ESR and WebKitGTK
# (molecules_web_bench.mjs), with the browser tests' npm packages, under an X
# server as large as the page. Usage: molecules_web_bench.sh PAGE [ENGINE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
xvfb-run -a -s '-screen 0 2560x1440x24' node "$root/bench/molecules_web_bench.mjs" "$(realpath "$1")" "${@:2}"
