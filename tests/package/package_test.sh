#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build, checks what it holds and
# what it depends on, validates its desktop entry, AppStream data and manual
# pages, and runs the packaged programs from an unpacked copy.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
source "$(dirname "$0")/../support/verdicts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in cpack dpkg-deb desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is missing"; exit 77; }
done

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB"
    exit 1
fi
package=$(echo "$work"/out/tavrolin1_*.deb)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
[[ -f $package ]] || { fail "no package made"; exit 1; }

dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/files"
sort >"$work/expected" <<FILES
/usr/bin/tavrolin-sim
/usr/bin/tavrolin1
/usr/lib/$multiarch/tavrolin1/tavrolin-picture.so
/usr/share/doc/tavrolin1/changelog.Debian.gz
/usr/share/doc/tavrolin1/changelog.gz
/usr/share/doc/tavrolin1/copyright
/usr/share/applications/tavrolin1.desktop
/usr/share/icons/hicolor/128x128/apps/tavrolin1.png
/usr/share/icons/hicolor/16x16/apps/tavrolin1.png
/usr/share/icons/hicolor/24x24/apps/tavrolin1.png
/usr/share/icons/hicolor/256x256/apps/tavrolin1.png
/usr/share/icons/hicolor/32x32/apps/tavrolin1.png
/usr/share/icons/hicolor/48x48/apps/tavrolin1.png
/usr/share/icons/hicolor/64x64/apps/tavrolin1.png
/usr/share/man/man1/tavrolin-sim.1.gz
/usr/share/man/man1/tavrolin1.1.gz
/usr/share/metainfo/org.example.tavrolin1.metainfo.xml
FILES
if diff -u "$work/expected" "$work/files"; then pass "file list"; else fail "file list"; fi

depends=$(dpkg-deb -f "$package" Depends)
for needed in libc6 libqt6gui6 libqt6widgets6 fonts-liberation; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
pass "dependencies: $depends"

root=$work/root
dpkg-deb -x "$package" "$root"
if desktop-file-validate "$root/usr/share/applications/tavrolin1.desktop"; then
    pass "desktop entry"
else
    fail "desktop entry"
fi
if appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml; then
    pass "AppStream data"
else
    fail "AppStream data"
fi
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
pass "manual pages"

# The packaged programs, unpacked elsewhere: the companion still finds its
# picture module beside it.
sim=$root/usr/bin/tavrolin-sim
[[ $("$sim" 1 1 0 350 | wc -l) == 1202 ]] && pass "packaged table" || fail "packaged table"
[[ $("$sim" --version) == "tavrolin-sim "* ]] && pass "packaged --version" || fail "packaged --version"
[[ $("$root/usr/bin/tavrolin1" --version) == "tavrolin1 "* ]] && pass "tavrolin1 --version" ||
    fail "tavrolin1 --version"
if LD_DEBUG=files "$sim" --png "$work/plot.png" 1 1 0 350 2>"$work/loaded" &&
    grep -q "file=$root/usr/bin/../lib/$multiarch/tavrolin1/tavrolin-picture.so" "$work/loaded" &&
    [[ $(head -c 8 "$work/plot.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; then
    pass "packaged picture"
else
    fail "packaged picture: $(grep -o 'file=[^ ]*tavrolin-picture[^ ]*' "$work/loaded" | head -1)"
fi

verdict
