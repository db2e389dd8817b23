#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names the project's licence in its first lines, and the
# licence text is there in full.
# Usage: licence_test.sh SOURCE_DIR
set -u
source "$(dirname "$0")/../support/verdicts.sh"
cd "$1" || exit 1
grep -q "GNU GENERAL PUBLIC LICENSE" LICENSE && grep -q "Version 3, 29 June 2007" LICENSE ||
    fail "LICENSE is not the GPL version 3 text"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files)
else
    files=$(find . -type f -not -path './build*' -not -path './.git/*' | sed 's|^\./||')
fi
while IFS= read -r file; do
    case $file in
    *.cpp | *.h | *.c | *.in | *.js | *.mjs | *.sh | *.py | *.cmake | *.css | *.html | \
        *.conf | *.1 | CMakeLists.txt | */CMakeLists.txt | Makefile | .ci/run) ;;
    *) continue ;;
    esac
    case $file in
    # AppStream data (under CC0-1.0) and the package's copyright and changelog,
    # in formats without comments.
    *.metainfo.xml.in | resources/copyright.in | resources/changelog.Debian.in) continue ;;
    esac
    if ! head -3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later"; then
        fail "$file has no SPDX-License-Identifier line"
    fi
done <<<"$files"
[[ $failures == 0 ]] && pass "every source file names GPL-3.0-or-later"
verdict
