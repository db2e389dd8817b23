#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy of tavrolin-sim beside a broken picture module: every breakage is
# refused with the module's file and the reason, exit 2, nothing written and
# no signal; with no module at all the build cannot draw pictures.
set -u
sim=$1 module=$2 oldVersion=$3 noWriter=$4 noEntry=$5
source "$(dirname "$0")/../support/verdicts.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cp "$sim" "$tmp/bin/tavrolin-sim"
beside=$tmp/bin/tavrolin-picture.so
# Where the module's last loaded segment ends: a byte less is a cut file.
loadedEnd=0
while read -r type offset _ _ fileSize _; do
    [[ $type == LOAD ]] && ((offset + fileSize > loadedEnd)) && loadedEnd=$((offset + fileSize))
done < <(readelf -lW "$module")

# name, how to put the module in place, expected reason ("" for no module)
cases=(
    "no-module|:|"
    "working-module|cp '$module' '$beside'|ok"
    "empty-file|: >'$beside'|$beside: it is not a shared library"
    "scribbled|head -c 4096 /dev/urandom >'$beside'|$beside: it is not a shared library"
    "text-file|echo 'not a library' >'$beside'|$beside: it is not a shared library"
    "cut-in-the-header|head -c 100 '$module' >'$beside'|$beside: the file is cut short"
    "cut-in-a-segment|head -c 5000 '$module' >'$beside'|$beside: the file is cut short"
    "cut-one-byte-short|head -c $((loadedEnd - 1)) '$module' >'$beside'|$beside: the file is cut short"
    "cut-after-the-segments|head -c $loadedEnd '$module' >'$beside'|ok"
    "pipe|mkfifo '$beside'|$beside: it is not a regular file"
    "folder|mkdir '$beside'|$beside: it is not a regular file"
    "dangling-symlink|ln -s missing.so '$beside'|$beside: No such file or directory"
    "unreadable|cp '$module' '$beside' && chmod 000 '$beside'|$beside: Permission denied"
    "older-version|cp '$oldVersion' '$beside'|$beside: it is version 3, this program needs version 4"
    "no-writer|cp '$noWriter' '$beside'|$beside: it offers no picture writer"
    "no-entry|cp '$noEntry' '$beside'|$beside: $beside: undefined symbol: tavrolin_picture_module"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name setup reason <<<"$row"
    rm -rf "$beside" "$tmp/plot.png"
    eval "$setup"
    if [[ $name == unreadable && $(id -u) == 0 ]]; then
        echo "skip $name: root reads any file"
        continue
    fi
    # A hang would be a failure of its own, not a stuck test.
    timeout 60 "$tmp/bin/tavrolin-sim" --png "$tmp/plot.png" 1 1 0 350 2>"$tmp/err"
    got=$?
    case $reason in
    "") want_status=2 want_err="tavrolin-sim: this build cannot draw pictures" ;;
    ok) want_status=0 want_err="" ;;
    *) want_status=2 want_err="tavrolin-sim: cannot load the picture module $reason" ;;
    esac
    if [[ $got != "$want_status" || $(cat "$tmp/err") != "$want_err" ]]; then
        fail "$name" "status $got, stderr '$(cat "$tmp/err")'"
    elif [[ $reason != ok && -e $tmp/plot.png ]]; then
        fail "$name" "a picture was written"
    else
        pass "$name"
    fi
done
verdict
