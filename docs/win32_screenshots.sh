#!/usr/bin/env bash
# Takes the pictures of both Windows programs that the README's section
# „Unter Windows" shows, under Wine on a virtual screen of their own, under a
# German locale: Pemrick after "6 7" was added, Tarvolo after one batch throw
# of 1000 and a single throw. Wine draws the windows' frames itself there
# (its X11 driver's windows are not managed: the virtual screen has no window
# manager). Needs the Windows build with its tests (bash
# scripts/build-windows.sh), which makes the picture taker windowshot.exe.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/wine-env.sh"
build="${TP_WINDOWS_BUILD_DIR:-$root/build-windows}"
# As a German user sees them: Wine takes the user's locale from LC_ALL.
export LC_ALL="$TP_WINE_LOCALE"
# The screen comes first: Wine's desktop takes the display of the program
# that starts it (here already the registry change below), and it stays
# while the server does.
tp_xvfb_start
trap 'tp_wine_server_stop; tp_xvfb_stop; rm -f "$build"/win32-*.bmp' EXIT
tp_wine_prefix "$build/wine-screenshots"
"$TP_WINE" reg add 'HKEY_CURRENT_USER\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
tp_wine_server_start
shoot() {
    local program="$1"
    shift
    "$TP_WINE" "$build/tests/win32/windowshot.exe" "$build/$program/$program.exe" \
        "$build/win32-$program.bmp" "$@" </dev/null
    /usr/bin/python3 "$root/docs/bmp_to_png.py" "$build/win32-$program.bmp" "$root/docs/win32-$program.png"
}
shoot pemrick "type:Edit1=6 7" click:Button1
shoot tarvolo click:Button2 click:Button1
