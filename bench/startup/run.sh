#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and time to show a 50 MB text file, for Ravnpen and a peer editor,
# measured in the same run under Xvfb. The time runs from the process start until the
# program's window is mapped (xdotool waits for it) and the program has settled (used no
# processor time for 0.3 s), repeated a few times; the median counts. Peak memory is the
# process's high-water mark (VmHWM) at that moment, at rest.
#
#   bench/startup/run.sh [build-dir]      (needs xvfb, xdotool; geany as the peer)
#
# Besides its own lines it prints the lines bench/run gathers:
#   bench<TAB>what<TAB>ours<TAB>peer<TAB>peer's name<TAB>unit
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

command -v xdotool >/dev/null || { echo "mangler xdotool (apt-get install xdotool)"; exit 1; }
# The peer is installed when it is missing and we may (root, or sudo without a password).
if ! command -v geany >/dev/null; then
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y geany >/dev/null 2>&1 || true
    elif sudo -n true 2>/dev/null; then
        sudo -n apt-get install -y geany >/dev/null 2>&1 || true
    fi
fi
peer=1
command -v geany >/dev/null || { echo "mangler geany (apt-get install geany): ingen peer"; peer=0; }
Xvfb :${BENCH_DISPLAY:-93} -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:${BENCH_DISPLAY:-93}
sleep 1

# 50 MB of script-like text: 700 000 lines of about 75 characters.
big=$work/stor.vbs
python3 - "$big" <<'PY'
import sys
line = "WScript.Echo \"linje {:07d}\" & vbTab & Now() ' en kommentar med æøå og tal {:07d}\r\n"
with open(sys.argv[1], "w", encoding="cp1252", newline="") as f:
    n = 0
    while f.tell() < 50 * 1024 * 1024:
        f.write(line.format(n, n)); n += 1
PY

. "$root/bench/idle.sh"

# Prints seconds from start until a window whose name matches appears, and the peak
# resident memory in MB at that moment.
time_window() {
    local pattern=$1; shift
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    # Looked for every 10 ms: "xdotool search --sync" looks only every half second, which
    # is coarser than what is measured.
    # A program that ends before its window shows (geany now and then, started again right
    # after being stopped) gives no figure for this run, instead of a wait without end.
    local want
    for want in "$pattern" ${WAIT_TITLE:+"$WAIT_TITLE"}; do
        until xdotool search --onlyvisible --name "$want" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { echo "- -"; return; }
            sleep 0.01
        done
    done
    # A window (or a title) can show before the program is done: wait until it has been
    # idle for a moment (no processor time used for 0.3 s), and count up to the idle start.
    end=$(wait_idle "$pid" 0.3)
    local kb
    kb=$(awk '/^VmHWM:/ {print $2}' /proc/$pid/status 2>/dev/null || echo 0)
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
    echo "$(echo "$end - $start" | bc) $(echo "${kb:-0} / 1024" | bc)"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# measure KEY LABEL PATTERN COMMAND...: prints the label's line and keeps the medians.
declare -A secs mem
measure() {
    local key=$1 label=$2; shift 2
    local times=() peaks=() t m
    for i in $(seq "$runs"); do
        read -r t m < <(time_window "$@")
        [ "$t" = - ] && continue
        times+=("$t"); peaks+=("$m")
    done
    if [ ${#times[@]} = 0 ]; then
        secs[$key]=-; mem[$key]=-
        printf '%-44s (no run showed its window)\n' "$label"
        return
    fi
    secs[$key]=$(printf '%s\n' "${times[@]}" | median)
    mem[$key]=$(printf '%s\n' "${peaks[@]}" | median)
    printf '%-44s %6.2f s %6d MB\n' "$label" "${secs[$key]}" "${mem[$key]}"
}

export RAVNPEN_HOME=$work/hjem
# Recovery copies of its own, so copies another run left do not ask a question at start.
export XDG_STATE_HOME=$work/tilstand
mkdir -p "$RAVNPEN_HOME/options"
measure ours-start "Ravnpen: start til vindue" "^Ravnpen$" "$build/bin/ravnpen"
# Both programs put the document's name in the title once the file is shown.
WAIT_TITLE="stor.vbs" measure ours-big "Ravnpen: start + 50 MB fil vist" "Ravnpen" "$build/bin/ravnpen" "$big"
secs[peer-start]=-; mem[peer-start]=-; secs[peer-big]=-; mem[peer-big]=-
if [ $peer = 1 ]; then
    measure peer-start "geany: start til vindue" "Geany" geany -i -m -n -p -s
    WAIT_TITLE="stor.vbs" measure peer-big "geany: start + 50 MB fil vist" "stor.vbs" geany -i -m -n -p -s "$big"
fi
# Seconds with two decimals; "-" stays.
fmt() { [ "$1" = - ] && echo - || printf '%.2f' "$1"; }
row() { printf 'bench\t%s\t%s\t%s\tgeany\t%s\n' "$1" "$2" "$3" "$4"; }
row "Start-up until the main window has settled" "$(fmt "${secs[ours-start]}")" "$(fmt "${secs[peer-start]}")" s
row "Start-up: peak memory at rest" "${mem[ours-start]}" "${mem[peer-start]}" MB
row "Start with a 50 MB script until it is shown" "$(fmt "${secs[ours-big]}")" "$(fmt "${secs[peer-big]}")" s
row "Start with a 50 MB script: peak memory" "${mem[ours-big]}" "${mem[peer-big]}" MB
