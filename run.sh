#!/usr/bin/env bash
# run.sh [_QZ520_ | _YK34_ | _DEMO_] [SETUP.duz]: installs what is missing, builds, and starts the program with a simulated
# remote. QZ_REMOTE names another folder for that remote.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Setupmate needs a display: start it from a desktop, or set DISPLAY." >&2
    exit 1
fi

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release suite

if [[ -z ${QZ_REMOTE:-} ]]; then
    export QZ_REMOTE=${XDG_DATA_HOME:-$HOME/.local/share}/setupmate/remote
    mkdir -p "$QZ_REMOTE"
fi
# Signals are pointed at the remote by writing them into its learn/ folder.
if [[ -d $QZ_REMOTE ]]; then
    mkdir -p "$QZ_REMOTE/learn"
fi
echo "The simulated remote is the folder $QZ_REMOTE; it is plugged in while that folder exists."
suite=$root/build/release/suite
if (($# > 1)); then
    # The launcher passes only one argument on, so here it just installs a pending patch. It then always answers -1.
    "$suite/Kivlo" __NOLAUNCH__ || true
    exec "$suite/QZ-520.exe" "$@"
fi
# The launcher does not wait for the main program; the pipe, which that inherits, keeps this script here until it ends.
"$suite/Kivlo" "$@" | cat
