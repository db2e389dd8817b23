#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the hicolor theme's icons from the program's 32-pixel flask
# (resources/flask.xpm) with ImageMagick: whole-number enlargements keep its
# pixels sharp, smaller sizes are filtered down. The PNGs are kept in the
# repository; run this again only when the flask changes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/icons
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$out/${size}x${size}"
    target=$out/${size}x${size}/tavrolin1.png
    if ((size % 32 == 0)); then
        convert resources/flask.xpm -filter point -resize "${size}x${size}" -strip -define png:exclude-chunks=date,time PNG32:"$target"
    else
        convert resources/flask.xpm -filter point -resize 256x256 -filter Lanczos \
            -resize "${size}x${size}" -strip -define png:exclude-chunks=date,time PNG32:"$target"
    fi
done
