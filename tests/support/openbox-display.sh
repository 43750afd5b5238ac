#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a display of its own with a real window manager (openbox), so
# windows get the frames and placement users get; offscreen has no frames at all.
# Usage: openbox-display.sh PROGRAM [ARGUMENTS...]
set -u
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "openbox-display.sh: $tool is missing (see scripts/packages.txt)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    limit=$(($1 * 10))
    shift
    n=0
    until "$@"; do
        n=$((n + 1))
        [ "$n" -ge "$limit" ] && return 1
        sleep 0.1
    done
}

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
if ! wait_for 60 test -s "$tmp/display"; then
    echo "openbox-display.sh: Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
DISPLAY=:$(head -n 1 "$tmp/display")
export DISPLAY

# openbox with no configuration of the user's.
XDG_CONFIG_HOME="$tmp/config" HOME="$tmp" openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if ! wait_for 60 wm_ready; then
    echo "openbox-display.sh: openbox did not take the display" >&2
    cat "$tmp/openbox.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
