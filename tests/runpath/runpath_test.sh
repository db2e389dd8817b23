#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No program or module, built or installed, may look for libraries in the
# current folder: every RPATH and RUNPATH entry must be an absolute folder or
# start at $ORIGIN. The loader reads an empty or relative entry against the
# folder the program was started from.
# Usage: runpath_test.sh BUILD_DIR
set -u
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# Prints the bad search-path entries of one ELF file, if any.
bad_entries() {
    readelf -d "$1" 2>/dev/null | sed -nE 's/.*Library (rpath|runpath): \[(.*)\]$/\2/p' |
        tr ':' '\n' | grep -vE '^(/|\$ORIGIN|\$\{ORIGIN\})' | sed 's/^$/(empty)/' | sort -u
}

# ELF programs and shared objects, not object files or archives.
linked_elf() {
    [[ $(head -c 4 "$1" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] &&
        readelf -h "$1" 2>/dev/null | grep -qE 'Type: +(EXEC|DYN)'
}

check_tree() { # folder
    local checked=0
    while IFS= read -r -d '' file; do
        linked_elf "$file" || continue
        checked=$((checked + 1))
        local bad
        bad=$(bad_entries "$file")
        if [[ -n $bad ]]; then
            echo "FAIL $file: search path entries $(echo "$bad" | tr '\n' ' ')"
            failures=$((failures + 1))
        fi
    done < <(find "$1" -type f -not -path '*/CMakeFiles/*' -print0)
    echo "checked $checked programs and modules in $1"
    ((checked > 0)) || failures=$((failures + 1))
}

# The check itself must catch a program linked with an empty entry.
printf 'int main(void) { return 0; }\n' >"$tmp/planted.c"
if cc "$tmp/planted.c" -o "$tmp/planted" -Wl,-rpath,/usr/lib:: -Wl,--enable-new-dtags 2>/dev/null; then
    if [[ -z $(bad_entries "$tmp/planted") ]]; then
        echo "FAIL the check passes a program whose RUNPATH holds empty entries"
        failures=$((failures + 1))
    fi
fi

check_tree "$build"
if cmake --install "$build" --prefix "$tmp/installed" >"$tmp/install.log" 2>&1; then
    check_tree "$tmp/installed"
else
    echo "FAIL cmake --install:"
    cat "$tmp/install.log"
    failures=$((failures + 1))
fi
exit $((failures > 0))
