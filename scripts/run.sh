#!/usr/bin/env bash
# Installs what building and running the programs needs and is missing,
# builds the two programs (no tests), and starts one of them:
#   scripts/run.sh [pemrick|tarvolo]      (pemrick when none is named)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-pemrick}"
case "$program" in
    pemrick|tarvolo) ;;
    *) echo "Unknown program '$program': name pemrick or tarvolo" >&2; exit 2 ;;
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
