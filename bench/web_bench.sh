#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures (web_bench.mjs), with playwright-core as the
# browser tests pin it. Usage: web_bench.sh PAGE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
node "$root/bench/web_bench.mjs" "$1"
