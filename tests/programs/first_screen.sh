#!/usr/bin/env bash
# first_screen.sh SUITE [ARGUMENT]: the launcher in SUITE starts the real main program, which reaches its first screen
# with no QML warning. Everything it writes goes to a private home.
set -euo pipefail
suite=$(cd "$1" && pwd)
shift

home=$(mktemp -d)
# Ends the main program that this run started, and only that one.
stop_main_program() {
    for pid in $(pgrep -f "^$suite/QZ-520.exe" || true); do
        grep -qz "^HOME=$home\$" "/proc/$pid/environ" 2>/dev/null && kill "$pid"
    done
    rm -rf "$home"
}
trap stop_main_program EXIT
mkdir -p "$home/remote" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
export QZ_REMOTE=$home/remote QZ_TRACE=1 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

# The launcher does not wait for the main program; the log's pipe stays open until the main program ends.
"$suite/Kivlo" "$@" > "$home/log" 2>&1 &
for _ in $(seq 300); do
    grep -q "Page Created: 0020" "$home/log" && break
    sleep 0.1
done

cat "$home/log"
grep -q "Page Created: 0020" "$home/log" || { echo "The main program did not reach its first screen." >&2; exit 1; }
if grep -E "\.qml:[0-9]+" "$home/log"; then
    echo "The movie warned." >&2
    exit 1
fi
grep -q "^MimeType=application/x-qz-520w-document;" "$home/data/applications/"*.desktop || { echo "The launcher registered no desktop entry." >&2; exit 1; }
