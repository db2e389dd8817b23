#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages the build and the tests need, only when
# some are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config gzip
    qt6-base-dev libgl-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang
    xvfb xauth fonts-liberation
    openbox xdotool x11-utils xclip imagemagick bc
    dpkg-dev desktop-file-utils appstream groff-base lintian file git
    g++-aarch64-linux-gnu qemu-user
    emscripten chromium firefox-esr webkit2gtk-driver fonts-liberation2 python3-fonttools
    at-spi2-core python3-pyatspi dbus
    qt6-l10n-tools fonts-dejavu-core fonts-wqy-microhei
)
# The browser tests' npm; a node from elsewhere brings its own.
command -v npm >/dev/null || packages+=(npm)
# libFuzzer's runtime: its own package on Debian 12, part of clang elsewhere.
optional=(libclang-rt-dev)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
for package in "${optional[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("?$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
required=()
for package in "${missing[@]}"; do
    if [[ $package == \?* ]]; then
        package=${package#\?}
        if apt-cache show "$package" >/dev/null 2>&1; then
            required+=("$package")
        fi
    else
        required+=("$package")
    fi
done
[[ ${#required[@]} -eq 0 ]] || "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${required[@]}"
