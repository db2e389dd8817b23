#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# docs/screenshots/engines-end-of-run.png: the end of a run in Chromium,
# Firefox ESR and WebKitGTK, side by side. Usage: engine-screenshots.sh PAGE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' node "$root/scripts/engine-screenshots.mjs" \
    "$(realpath "$1")" "$shots"
# Each cut to the page's 1280 x 700, named under it.
for engine in chromium firefox webkit; do
    convert "$shots/$engine.png" -crop 1280x700+0+0 +repage -background white \
        -gravity south -splice 0x36 -font DejaVu-Sans -pointsize 22 -annotate +0+6 \
        "$(node -e "import('$root/tests/web/engines.mjs').then((m) => console.log(m.engineVersion('$engine')))")" \
        "$shots/$engine-named.png"
done
convert "$shots/chromium-named.png" "$shots/firefox-named.png" "$shots/webkit-named.png" \
    -bordercolor '#808080' -border 2 +append "$root/docs/screenshots/engines-end-of-run.png"
