#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Large files: peak memory and time of "ravnpen --check" on script files of growing size,
# and of opening big files in the editor (time until the document's window title shows,
# peak memory read from /proc). wc -l over the same files gives the floor for one pass.
#
#   bench/largefiles/run.sh [build-dir]      (needs xvfb, xdotool)
#   SIZES="64 256 1024" OPEN_MB=120 bench/largefiles/run.sh
# The time until a file is shown is taken when the program turns idle after its title
# showed, so it includes loading and the first drawing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
sizes=${SIZES:-"64 256 1024"}
open_mb=${OPEN_MB:-60}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export RAVNPEN_HOME=$work/hjem
# Recovery copies of its own, so copies another run left do not ask a question at start.
export XDG_STATE_HOME=$work/tilstand

# Script-like text of about 75 bytes a line; with a third argument "objekter", every 16th
# line creates an object of its own name (the checker keeps each one it has seen); with
# "enlinje" the whole file is one line (statements joined by ":").
make_script() {
    python3 - "$1" "$2" "${3:-}" <<'PY'
import sys
path, mb, objects = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "objekter"
if sys.argv[3] == "enlinje":
    block = b"".join(b"WScript.Echo \"linje %07d\" : " % i for i in range(4096))
    with open(path, "wb") as f:
        while f.tell() < mb * 1024 * 1024:
            f.write(block)
    sys.exit()
block = "".join(
    ("Set o{0:07d} = CreateObject(\"Scripting.FileSystemObject\")\r\n" if objects and i % 16 == 0 else
     "WScript.Echo \"linje {0:07d}\" & vbTab & Now() ' kommentar med tal {0:07d}\r\n").format(i)
    for i in range(4096)).encode("cp1252")
with open(path, "wb") as f:
    while f.tell() < mb * 1024 * 1024:
        f.write(block)
PY
}

echo "== ravnpen --check (peak resident memory, wall time)"
for run in $sizes "256 objekter" "200 enlinje"; do
    set -- $run
    mb=$1
    f=$work/check$mb.vbs
    make_script "$f" "$mb" "${2:-}"
    /usr/bin/time -f "%M %e" -o "$work/t" "$build/bin/ravnpen" --check "$f" >/dev/null || true
    read -r kb secs <"$work/t"
    /usr/bin/time -f "%M %e" -o "$work/w" wc -l "$f" >/dev/null
    read -r wkb wsecs <"$work/w"
    printf '%6s MB %-8s: ravnpen --check %6d MB peak %7.1f s | wc -l %4d MB %6.2f s\n' \
        "$mb" "${2:-}" $((kb / 1024)) "$secs" $((wkb / 1024)) "$wsecs"
    case ${2:-} in
    objekter) what="ravnpen --check on a $mb MB script (an object every 16th line)" ;;
    enlinje) what="ravnpen --check on a $mb MB script of one line" ;;
    *) what="ravnpen --check on a $mb MB script" ;;
    esac
    printf 'bench\t%s\t%s\t%s\twc -l\ts\n' "$what" "$secs" "$wsecs"
    printf 'bench\t%s: peak memory\t%d\t%d\twc -l\tMB\n' "$what" $((kb / 1024)) $((wkb / 1024))
    rm -f "$f"
done

Xvfb :${BENCH_DISPLAY:-94} -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:${BENCH_DISPLAY:-94}
sleep 1
"$build/bin/ravnpen" >/dev/null 2>&1 & # first start fills the work folder
first=$!
xdotool search --sync --onlyvisible --name Ravnpen >/dev/null
kill $first; wait $first 2>/dev/null || true

. "$root/bench/idle.sh"

# Opens a file; prints seconds until its title shows and the program is idle (the text is
# in and drawn), and the peak memory in MB.
open_file() {
    local file=$1 title=$2 start end pid
    start=$(date +%s.%N)
    "$build/bin/ravnpen" "$file" >/dev/null 2>&1 &
    pid=$!
    timeout 600 xdotool search --sync --onlyvisible --name "$title" >/dev/null || true
    end=$(wait_idle $pid 0.5 6000)
    local hwm
    hwm=$(awk '/VmHWM/ {print int($2 / 1024)}' /proc/$pid/status)
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
    printf '%7.2f s %6d MB' "$(echo "$end - $start" | bc)" "$hwm"
}

echo "== opening in the editor (time until shown, peak resident memory)"
make_script "$work/stor.vbs" "$open_mb" objekter
cp "$work/stor.vbs" "$work/stor.txt"
printf '%4d MB script (.vbs, checked):  %s\n' "$open_mb" "$(open_file "$work/stor.vbs" stor.vbs)"
printf '%4d MB the same as .txt:        %s\n' "$open_mb" "$(open_file "$work/stor.txt" stor.txt)"
python3 -c "import sys; open(sys.argv[1],'wb').write(b'a' * 990000)" "$work/linje.txt"
printf ' 990,000 characters on one line: %s\n' "$(open_file "$work/linje.txt" linje.txt)"
python3 -c "import sys; open(sys.argv[1],'wb').write(b'a' * (200 * 1024 * 1024))" "$work/200.txt"
printf ' 200 MB on one line (cut, viewed): %s\n' "$(open_file "$work/200.txt" 200.txt)"
rm -f "$work/200.txt" "$work/stor.vbs" "$work/stor.txt"
make_script "$work/giga.txt" 1024
printf '1024 MB as .txt:                 %s\n' "$(open_file "$work/giga.txt" giga.txt)"
