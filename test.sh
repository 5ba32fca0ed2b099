#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/build.sh release
ctest --preset release -j "$(nproc)" "$@"
