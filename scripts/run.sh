#!/usr/bin/env bash
# Installs what building and running the programs needs and is missing,
# builds the two programs (no tests), and starts one of them:
#   scripts/run.sh [pemrick|tarvolo]      (pemrick when none is named)
#   scripts/run.sh web                    both programs as web pages in build-web/
#                                         (tarvolo.html, pemrick.html); opens
#                                         Tarvolo's in the desktop's browser where
#                                         there is a desktop
#   scripts/run.sh windows                both programs for Windows in build-windows/
#                                         (tarvolo.exe, pemrick.exe); starts
#                                         Tarvolo's under Wine where there is a
#                                         desktop
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-pemrick}"
case "$program" in
    pemrick|tarvolo) ;;
    web)
        "$root/scripts/install-deps.sh" "$root/scripts/packages/web.list"
        "$root/scripts/build-web.sh" pages
        pages="$root/build-web"
        for page in tarvolo pemrick; do
            [ -f "$pages/$page.html" ] || { echo "The build made no $pages/$page.html" >&2; exit 1; }
        done
        if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && command -v xdg-open >/dev/null; then
            echo "Opening $pages/tarvolo.html; Pemrick's page is $pages/pemrick.html"
            exec xdg-open "$pages/tarvolo.html"
        fi
        echo "Built the two pages; open one in a browser (a double-click does it):"
        echo "  $pages/tarvolo.html"
        echo "  $pages/pemrick.html"
        exit 0 ;;
    windows)
        "$root/scripts/build-windows.sh" programs
        build="${TP_WINDOWS_BUILD_DIR:-$root/build-windows}"
        made=()
        for exe in "$build/tarvolo/tarvolo.exe" "$build/pemrick/pemrick.exe"; do
            [ -f "$exe" ] && made+=("$exe")
        done
        if [ ${#made[@]} -eq 0 ]; then
            echo "The build made no .exe in $build: this clone builds the Windows programs' layers" \
                 "but not yet the programs themselves." >&2
            exit 1
        fi
        if [ -n "${DISPLAY:-}" ]; then
            source "$root/scripts/wine-env.sh"
            tp_wine_prefix "$build/wine"
            echo "Starting ${made[0]} under Wine; the Windows programs are ${made[*]}"
            exec "$TP_WINE" "${made[0]}"
        fi
        echo "Built the Windows programs; copy one to a Windows PC and start it there, or start it"
        echo "under Wine on a desktop:"
        printf '  %s\n' "${made[@]}"
        exit 0 ;;
    *) echo "Unknown program '$program': name pemrick, tarvolo, web or windows" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" programs
binary="${BUILD_DIR:-$root/build}/$program/$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $binary, but found no display (neither DISPLAY nor WAYLAND_DISPLAY is set):" \
         "$program needs a desktop; to run it on a virtual screen instead, install xvfb and" \
         "start: xvfb-run -a $binary" >&2
    exit 1
fi
exec "$binary"
