#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the preset when needed, then builds the targets, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" ${1:+--target "$@"}
