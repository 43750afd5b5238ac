# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts that drive the real program.
# wait_idle PID SECONDS [TRIES]: waits until the process has used no processor time for
# SECONDS (looking every 0.1 s, at most TRIES times, 600 unless given); prints when that began.
wait_idle() {
    local pid=$1 quiet=$2 tries=${3:-600} last now since
    last=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    since=$(date +%s.%N)
    for _ in $(seq "$tries"); do
        sleep 0.1
        now=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || break
        if [ "$now" != "$last" ]; then
            last=$now
            since=$(date +%s.%N)
        elif [ "$(echo "$(date +%s.%N) - $since > $quiet" | bc)" = 1 ]; then
            break
        fi
    done
    echo "$since"
}
