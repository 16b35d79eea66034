#!/usr/bin/env bash
# Starts the real program on a virtual screen (xvfb-run), waits until its
# window with the given caption is mapped, asks that window to close as a
# window manager would (WM_DELETE_WINDOW), and expects the program to end by
# itself with exit code 0.
#   start_on_virtual_screen.sh PROGRAM CAPTION
set -euo pipefail
program="$1"
caption="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)" || {
    echo "no window \"$caption\" appeared"
    kill "$pid" 2>/dev/null
    exit 1
}
/usr/bin/python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "window $window closed, exit code $status"
        exit "$status"
    fi
    sleep 0.1
done
echo "the program did not end after its window was closed"
kill "$pid"
exit 1
