#!/usr/bin/env bash
# Starts the real program on a virtual screen with a session bus of its own
# (desktop_session.py screen), as on a desktop, waits until its window with the
# given caption is mapped, asks that window to close as a window manager would
# (WM_DELETE_WINDOW), and expects the program to end by itself with exit code
# 0. Where openbox is installed it runs as the window
# manager, and the window's outer geometry, frame included, must be
# WIDTHxHEIGHT+X+Y when that is given.
#   start_on_virtual_screen.sh PROGRAM CAPTION [GEOMETRY]
set -euo pipefail
program="$1"
caption="$2"
geometry="${3:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec /usr/bin/python3 "$here/../packaging/desktop_session.py" screen --size 1024x768 --bus \
        bash "$0" "$@"
fi

unset QT_QPA_PLATFORM
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    framed=1
    sleep 1
fi
"$program" &
pid=$!
# A minute and a half for the window: in a fresh root entered through proot,
# beside the whole suite, the program once took more than 20 s to show it.
# A program that ends first says how.
window=""
for _ in $(seq 90); do
    window="$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1)" || true
    [ -z "$window" ] || break
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "the program ended with exit code $status before its window \"$caption\" appeared"
        exit 1
    fi
    sleep 1
done
if [ -z "$window" ]; then
    echo "no window \"$caption\" appeared in 90 s"
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 1 # the window manager frames the window and the program fits its size
outer="$(/usr/bin/python3 "$here/close_window.py" "$window")"
echo "outer geometry $outer"
if [ -n "${framed:-}" ] && [ -n "$geometry" ] && [ "$outer" != "$geometry" ]; then
    echo "expected the outer geometry $geometry"
    kill "$pid"
    exit 1
fi
# Half a minute: on a machine busy with other builds the program once took
# more than ten seconds to end (or hung: then the threads below tell).
for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "window $window closed, exit code $status"
        exit "$status"
    fi
    sleep 0.1
done
echo "the program did not end after its window was closed; its threads, and where each waits:"
for task in /proc/"$pid"/task/*; do
    echo "  $(cat "$task/comm" 2>/dev/null) $(awk '/^State:/ {print $2, $3}' "$task/status" 2>/dev/null) $(cat "$task/wchan" 2>/dev/null)"
done
kill "$pid"
exit 1
