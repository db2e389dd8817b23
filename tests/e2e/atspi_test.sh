#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader finds it: under Xvfb and openbox, in a
# D-Bus session of its own with the accessibility bus, probed over AT-SPI.
# Usage: atspi_test.sh TAVROLIN1
set -u
app=$1
for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no python3-pyatspi"; exit 77; }

source "$(dirname "$0")/../../scripts/x-session.sh"
work=$(mktemp -d)
cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
start_x_session "$work" || { echo "FAIL: no X session"; exit 1; }
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$app" 2> >(grep -v 'fd limit' >&2)
