#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as the README makes it, from a fresh clone of HEAD: `make
# package`, then lintian with no error or warning, the version the programs
# report against the package's, the hardening of every packaged binary, and
# a higher version after one more commit.
# Usage: fresh_clone_test.sh SOURCE_DIR
set -u
source=$1
source "$(dirname "$0")/../support/verdicts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone --quiet --no-hardlinks "$source" "$work/clone" || exit 1
cd "$work/clone" || exit 1
git config user.email test@tavrolin1.invalid
git config user.name "package test"
make --no-print-directory package >"$work/make.log" 2>&1 || {
    tail -30 "$work/make.log"
    fail "make package"
    exit 1
}
package=$(ls build/tavrolin1_*.deb 2>/dev/null | grep -v dbgsym | head -1)
[[ -f $package ]] || { fail "no package in build/"; exit 1; }
pass "make package: $(basename "$package")"
debug=$(ls build/tavrolin1-dbgsym_*.ddeb 2>/dev/null | head -1)
[[ -f $debug ]] && pass "debug symbols package" || fail "no tavrolin1-dbgsym package"

# lintian's default profile on both: no error, no warning. What it says is
# shown.
for made in "$package" $debug; do
    lintian --no-cfg --info "$made" >"$work/lintian.log" 2>&1
    cat "$work/lintian.log"
    if grep -q '^[EW]: ' "$work/lintian.log"; then
        fail "lintian $(basename "$made")"
    else
        pass "lintian $(basename "$made")"
    fi
done

# Each package's md5sums names its own files, as dpkg --verify reads them.
mkdir "$work/sums"
for made in "$package" $debug; do
    unpacked=$work/sums/$(basename "$made")
    dpkg-deb -R "$made" "$unpacked"
    if (cd "$unpacked" && md5sum --check --quiet DEBIAN/md5sums); then
        pass "md5sums of $(basename "$made")"
    else
        fail "md5sums of $(basename "$made")"
    fi
done

root=$work/root
dpkg-deb -x "$package" "$root"
# The programs report the upstream version, the package adds its revision.
version=$(dpkg-deb -f "$package" Version)
upstream=${version%-*}
[[ $("$root/usr/bin/tavrolin-sim" --version) == "tavrolin-sim $upstream ("* ]] &&
    pass "tavrolin-sim --version is the package's $upstream" ||
    fail "tavrolin-sim --version: $("$root/usr/bin/tavrolin-sim" --version), package $version"
[[ $("$root/usr/bin/tavrolin1" --version) == "tavrolin1 $upstream" ]] &&
    pass "tavrolin1 --version is the package's" || fail "tavrolin1 --version"

# Hardening, read from each binary as hardening-check reads it: position
# independent, read-only relocations bound at start, the stack protector.
# Fortified calls appear only where the compiler could not prove a size safe:
# the program's own libc calls show them, which proves the flag is on for
# every object (the flags are the build's, not a target's).
fortified=()
for binary in usr/bin/tavrolin1 usr/bin/tavrolin-sim usr/lib/*/tavrolin1/tavrolin-picture.so; do
    file=$(echo "$root"/$binary)
    header=$(readelf -hW "$file")
    dynamic=$(readelf -dW "$file")
    segments=$(readelf -lW "$file")
    symbols=$(readelf --dyn-syms -W "$file")
    problems=()
    [[ $header == *"DYN ("* ]] || problems+=("not position independent")
    [[ $segments == *GNU_RELRO* ]] || problems+=("no RELRO")
    [[ $dynamic == *BIND_NOW* || $dynamic == *"FLAGS_1"*"NOW"* ]] || problems+=("not bound now")
    [[ $symbols == *__stack_chk_fail* ]] || problems+=("no stack protector")
    # Stripped, with its symbols in the -dbgsym package under its build id.
    [[ $(readelf -SW "$file") != *" .symtab "* ]] || problems+=("not stripped")
    id=$(readelf -nW "$file" | sed -n 's/.*Build ID: *//p')
    [[ -n $id && -f $work/sums/$(basename "$debug")/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug ]] ||
        problems+=("no debugging symbols for build id '$id'")
    grep -Eq '__[a-z0-9_]+_chk@' <<<"${symbols//__stack_chk_fail/}" && fortified+=("$binary")
    if [[ ${#problems[@]} == 0 ]]; then
        pass "hardened: ${file#"$root"/}"
    else
        fail "${file#"$root"/}: ${problems[*]}"
    fi
done
[[ ${fortified[*]} == *usr/bin/tavrolin1* ]] && pass "fortified calls in: ${fortified[*]}" ||
    fail "no fortified libc call in tavrolin1"

# One commit more: a higher version, which apt takes as an upgrade.
git commit --quiet --allow-empty -m "One more commit"
make --no-print-directory package >"$work/make.log" 2>&1 || { tail -30 "$work/make.log"; fail "make package again"; }
later=$(ls -t build/tavrolin1_*.deb | grep -v dbgsym | head -1)
laterVersion=$(dpkg-deb -f "$later" Version)
if dpkg --compare-versions "$laterVersion" gt "$version"; then
    pass "after a commit: $laterVersion > $version"
else
    fail "after a commit the version is $laterVersion, before $version"
fi
verdict
