#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix PREFIX (made first where
# it is missing), and ends with the program's exit code:
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
# The Windows build's tests run through it (the toolchain names it as their
# runner, with the build's own prefix), all under a German locale. Wine's
# server is started apart first and ends half a minute after the last
# program, unless a script started it for longer (scripts/extra-tests/
# 75-windows.sh does, around ctest). With TP_WINE_DPI set, the program runs
# on a screen of that DPI, in the prefix PREFIX-DPI.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/wine-env.sh"
[ $# -ge 2 ] || { echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2; exit 2; }
tp_wine_prefix "$1${TP_WINE_DPI:+-$TP_WINE_DPI}"
shift
tp_wine_server_start 30
exec env LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" "$@"
