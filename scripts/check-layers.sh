#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a folder of a higher layer (or a folder
# beside its own on the same layer), when one front-end includes another (the
# Qt windows and the browser page stand side by side over the same core), or
# when a Qt-free folder includes a Qt header. Usage: check-layers.sh [ROOT], ROOT holding src/ and tools/.
set -u
root=${1:-$(dirname "$0")/..}

# Each folder's layer, lowest first: a file may include its own folder and
# any folder on a lower layer.
declare -A layer=([model]=0 [entry]=1 [plot]=1 [toolkit]=2 [graph]=3 [startup]=4 [sim]=5
                  [web]=2)
# The front-end each folder belongs to; the core below belongs to none.
declare -A front_end=([toolkit]=qt [graph]=qt [startup]=qt [sim]=qt [web]=browser)
qt_free=(model entry plot web)

status=0
complain() {
    echo "$1: $2" >&2
    status=1
}

while IFS= read -r file; do
    own=$(basename "$(dirname "$file")")
    [[ -n ${layer[$own]+x} ]] || continue
    while IFS=: read -r line folder; do
        [[ -n ${layer[$folder]+x} ]] || continue
        if [[ $folder != "$own" ]] && ((layer[$folder] >= layer[$own])); then
            complain "$file:$line" "$own/ may not include $folder/"
        elif [[ -n ${front_end[$own]+x} && -n ${front_end[$folder]+x} &&
                ${front_end[$own]} != "${front_end[$folder]}" ]]; then
            complain "$file:$line" "$own/ and $folder/ are separate front-ends"
        fi
    done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' "$file" |
             sed -E 's/^([0-9]+):.*"([^/"]+)\/$/\1:\2/')
    for free in "${qt_free[@]}"; do
        [[ $own == "$free" ]] || continue
        while IFS=: read -r line _; do
            complain "$file:$line" "$own/ is Qt-free but includes a Qt header"
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file")
    done
done < <(find "$root/src" "$root/tools" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)

exit $status
