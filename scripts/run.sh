#!/usr/bin/env bash
# Installs what building and running the programs needs and is missing,
# builds the two programs (no tests), and starts one of them:
#   scripts/run.sh [pemrick|tarvolo]      (pemrick when none is named)
#   scripts/run.sh web                    both programs as web pages in build-web/
#                                         (tarvolo.html, pemrick.html); opens
#                                         Tarvolo's in the desktop's browser where
#                                         there is a desktop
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
    *) echo "Unknown program '$program': name pemrick, tarvolo or web" >&2; exit 2 ;;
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
