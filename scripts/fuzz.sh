#!/usr/bin/env bash
# fuzz.sh SECONDS [NAME...]: runs the named targets of fuzz/, or all, starting from the files of the damage sweeps.
# Corpora, logs and findings stay in build/fuzz/runs/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=$1
shift
names=("$@")
((${#names[@]} > 0)) || mapfile -t names < <(basename -s .cpp fuzz/*_fuzz.cpp)
runs=$PWD/build/fuzz/runs

scripts/build.sh fuzz "${names[@]}" content_irdb
if [[ ! -d $runs/seeds ]]; then
    scripts/build.sh release
    QZ_FUZZ_SEEDS=$runs/seeds ctest --preset release -j "$(nproc)" >/dev/null
fi

fuzz() {
    mkdir -p "$runs/$1"
    if "build/fuzz/fuzz/$1" -max_total_time="$seconds" -timeout=20 -close_fd_mask=2 -artifact_prefix="$runs/$1-" \
        "$runs/$1" "$runs/seeds" &>"$runs/$1.log"; then
        echo "$1: nothing found"
    else
        echo "$1: see $runs/$1.log, which says, but for its progress lines:"
        grep -v "^#[0-9]" "$runs/$1.log"
        return 1
    fi
}
export -f fuzz
export runs seconds QT_QPA_PLATFORM=offscreen
printf '%s\n' "${names[@]}" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'fuzz "$0"'
