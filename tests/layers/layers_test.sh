#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on the real tree, and on small trees that each break one
# rule, so a check that accepts everything cannot pass.
set -u
check=$1
root=$2
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

expect() {
    local want=$1 name=$2 tree=$3
    "$check" "$tree" 2>"$errors"
    local got=$?
    if [[ $want == pass && $got -ne 0 ]] || [[ $want == fail && $got -eq 0 ]]; then
        echo "FAIL $name: expected $want, exit $got" >&2
        cat "$errors" >&2
        failures=$((failures + 1))
    fi
}

# One tree per row: FOLDER FILE LINE.
plant() {
    local tree
    tree=$(mktemp -d)
    mkdir -p "$tree/src/$1" "$tree/tools/sim"
    printf '%s\n' "$3" >"$tree/src/$1/$2"
    echo "$tree"
}

expect pass "the project's own tree" "$root"

while IFS='|' read -r want name folder file line; do
    tree=$(plant "$folder" "$file" "$line")
    expect "$want" "$name" "$tree"
    rm -rf "$tree"
done <<'ROWS'
pass|includes below and beside itself|graph|W.cpp|#include "toolkit/ErrorBox.h"
pass|a bare include of its own folder|plot|A.cpp|#include "Animation.h"
pass|standard headers in a Qt-free folder|model|R.cpp|#include <cstdint>
fail|model reaches up into entry|model|R.cpp|#include "entry/EntryCheck.h"
fail|entry reaches across into plot|entry|E.h|#include "plot/Canvas.h"
fail|toolkit reaches up into graph|toolkit|T.h|#include "graph/TShowGraph.h"
fail|graph reaches up into startup|graph|G.cpp|  #  include "startup/TStartUP.h"
fail|a Qt header in plot|plot|P.cpp|#include <QImage>
fail|a Qt module header in model|model|M.h|#include <QtCore/QString>
pass|the page over the plot|web|W.cpp|#include "plot/Animation.h"
fail|the page reaches into the Qt layer|web|W.cpp|#include "toolkit/PainterCanvas.h"
fail|the graph window reaches into the page|graph|G.cpp|#include "web/WebGraph.h"
fail|a Qt header in the page|web|W.h|#include <QString>
ROWS

exit $((failures > 0))
