#!/usr/bin/env bash
# Pemrick's peak resident memory with 10,000,000 entries, measured from
# outside: the real program on a virtual screen of its own (Xvfb, no window
# manager), driven by real clicks and keys (xdotool), under /usr/bin/time -v.
#
#   bench/pemrick/outside_peak.sh [PROGRAM]     (default: build/pemrick/pemrick)
#
# The set is cleared and given one entry, 1000000000; "plus" with the ten
# multiples 0 to 9 of a power of ten then multiplies the count by ten, seven
# times, to 10,000,000 distinct entries of ten digits each (a text form of
# 110 MB). Then "Sort" and "Eindeutig" run over them. The program is then
# ended by a signal (without a window manager nothing closes the window), and
# the script prints the maximum resident set size that time reports, in MB.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
program="${1:-$root/build/pemrick/pemrick}"
work="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
# No session bus: the program would start one of its own that outlived it.
export DBUS_SESSION_BUS_ADDRESS=disabled:

/usr/bin/time -v -o "$work/time" "$program" &
timed=$!
window=""
for _ in $(seq 100); do
    window="$(xdotool search --name '^Form1$' 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window Form1 appeared" >&2; exit 1; }
sleep 0.5

# A control's centre in the window's client area, as superq.window places it.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
input() { click 160 130; xdotool type --delay 0 "$1"; }
add() { click 349 132; }
plus() { click 349 164; }
sort() { click 429 132; }
clear() { click 429 164; }
unique() { click 70 168; }

# The program's own process, not time's: its processor time tells when a
# click's work is done.
pid="$(pgrep -P "$timed")"
idle() {
    local before now
    before="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
    while sleep 1; do
        now="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
        [ "$now" = "$before" ] && return
        before="$now"
    done
}

clear
input 1000000000
add
for step in 1 10 100 1000 10000 100000 1000000; do
    input "$(for digit in 0 1 2 3 4 5 6 7 8 9; do printf '%d ' $((digit * step)); done)"
    plus
    idle
done
sort
idle
unique
idle
kill "$pid"
wait "$timed" || true
awk -F': ' '/Maximum resident set size/ {printf "peak resident memory: %.0f MB\n", $2 / 1024}' "$work/time"
