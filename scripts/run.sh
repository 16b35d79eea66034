#!/usr/bin/env bash
# Installs what is missing, builds, and starts one of the programs:
#   scripts/run.sh [pemrick|tarvolo]      (pemrick when none is named)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-pemrick}"
case "$program" in
    pemrick|tarvolo) ;;
    *) echo "Unknown program '$program': name pemrick or tarvolo" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
binary="${BUILD_DIR:-$root/build}/$program/$program"
if [ ! -x "$binary" ]; then
    echo "Built. The program will be at $binary once its window exists."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): $program needs a desktop; to run it on a virtual screen instead: xvfb-run -a $binary" >&2
    exit 1
fi
exec "$binary"
