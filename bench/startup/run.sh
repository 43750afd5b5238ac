#!/usr/bin/env bash
# Start-up time and time to show a 50 MB text file, for Ravnpen and a peer editor,
# measured in the same run under Xvfb. The time runs from the process start until the
# program's window is mapped (xdotool waits for it), repeated a few times; the median counts.
#
#   bench/startup/run.sh [build-dir]      (needs xvfb, xdotool; geany as the peer)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

for p in xdotool geany; do
    command -v $p >/dev/null || { echo "mangler $p (apt-get install $p)"; exit 1; }
done
Xvfb :93 -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:93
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

# Prints seconds from start until a window whose name matches appears.
time_window() {
    local pattern=$1; shift
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    xdotool search --sync --onlyvisible --name "$pattern" >/dev/null
    if [ -n "${WAIT_TITLE:-}" ]; then
        xdotool search --sync --onlyvisible --name "$WAIT_TITLE" >/dev/null
    fi
    end=$(date +%s.%N)
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
    echo "$end - $start" | bc
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() {
    local label=$1; shift
    local times=()
    for i in $(seq "$runs"); do
        times+=("$(time_window "$@")")
    done
    printf '%-44s %6.2f s\n' "$label" "$(printf '%s\n' "${times[@]}" | median)"
}

export RAVNPEN_HOME=$work/hjem
mkdir -p "$RAVNPEN_HOME/options"
measure "Ravnpen: start til vindue" "^Ravnpen$" "$build/bin/ravnpen"
measure "geany: start til vindue" "Geany" geany -i -m -n -p -s
# Both programs put the document's name in the title once the file is shown.
WAIT_TITLE="stor.vbs" measure "Ravnpen: start + 50 MB fil vist" "Ravnpen" "$build/bin/ravnpen" "$big"
WAIT_TITLE="stor.vbs" measure "geany: start + 50 MB fil vist" "stor.vbs" geany -i -m -n -p -s "$big"
