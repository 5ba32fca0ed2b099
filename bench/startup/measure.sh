#!/usr/bin/env bash
# Compares the program's start with that of an empty Qt Quick window, and watches it idle. Fails when a promise is
# broken. Uses the display if there is one. A program has started when it first comes to rest; the best run counts.
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly runs=7 idle_seconds=10
scripts/build.sh release suite empty_window >/dev/null

home=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid"; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home XDG_CACHE_HOME=$home XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home QZ_REMOTE=$home
[[ -n ${DISPLAY:-} ]] || export QT_QPA_PLATFORM=offscreen

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
cpu_us() { awk '{ sum += $1 } END { printf "%d", sum / 1000 }' /proc/"$pid"/task/*/schedstat; }
stop() { kill "$pid"; wait "$pid" || true; pid=; }

# Starts the program, and sets start_us and memory_kb once its main thread has rested for a third of a second.
start() {
    local began busy used=0 before
    began=$(now_us)
    busy=$began
    "$1" &
    pid=$!
    while ((${EPOCHREALTIME/[.,]/} - busy < 300000)); do
        sleep 0.004
        before=$used
        read -r used _ <"/proc/$pid/schedstat"
        ((used - before < 1500000)) || busy=${EPOCHREALTIME/[.,]/}
    done
    start_us=$((busy - began))
    memory_kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
}

# Sets best_us and best_kb.
measure() {
    best_us=
    for ((run = 0; run < runs; ++run)); do
        start "$1"
        stop
        [[ -n $best_us ]] && ((best_us <= start_us)) || best_us=$start_us best_kb=$memory_kb
    done
}

# report WHAT MEASURED BASELINE UNIT LIMIT
status=0
report() {
    awk -v what="$1" -v measured="$2" -v baseline="$3" -v unit="$4" -v limit="$5" 'BEGIN {
        ratio = measured / baseline
        printf "%-7s %8.1f %s against %8.1f %s: %.3f times, at most %s promised\n",
            what, measured / 1000, unit, baseline / 1000, unit, ratio, limit
        exit ratio > limit
    }' || status=1
}

measure build/release/bench/empty_window
empty_us=$best_us empty_kb=$best_kb
measure build/release/suite/QZ-520.exe
report start "$best_us" "$empty_us" ms 3
report memory "$best_kb" "$empty_kb" MB 2.5

start build/release/suite/QZ-520.exe
before=$(cpu_us)
sleep $idle_seconds
report idle $(($(cpu_us) - before)) $((idle_seconds * 1000000)) ms 0.01
stop
exit $status
