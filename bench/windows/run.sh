#!/usr/bin/env bash
# The Windows programs' benchmark under Wine (window_bench.exe, built with the
# Windows tests by scripts/build-windows.sh), on a virtual screen of its own
# in the build's Wine prefix, as the Windows stage runs the window tests:
#   bench/windows/run.sh plus        "plus" with ten values up to 10,000,000
#   bench/windows/run.sh throw [N]   Tarvolo's largest count, N clicks (3)
#                                    from the driver, the same click in
#                                    process (dicewindow_bench.exe) and the
#                                    batch in process; then the same click
#                                    and batch of the Linux build (build/,
#                                    by scripts/build.sh)
#   bench/windows/run.sh paste       100,000 values pasted into the input
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib.sh"
source "$root/scripts/wine-env.sh"
build="${TP_WINDOWS_BUILD_DIR:-$root/build-windows}"
what="${1:-plus}"
tp_wine_prefix "$build/wine"
tp_xvfb_start
trap 'tp_wine_server_stop; tp_xvfb_stop' EXIT
tp_wine_server_start
program="$build/pemrick/pemrick.exe"
[ "$what" = throw ] && program="$build/tarvolo/tarvolo.exe"
LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" "$build/bench/windows/window_bench.exe" "$what" "$program" "${@:2}" \
    </dev/null
if [ "$what" = throw ]; then
    LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" "$build/bench/windows/dicewindow_bench.exe" "${2:-3}" </dev/null
    LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" "$build/bench/windows/window_bench.exe" batch "${2:-3}" </dev/null
    echo "The same click and batch on Linux:"
    linux="${BUILD_DIR:-$root/build}/bench/tarvolo"
    "$linux/tarvolo_window_bench" --benchmark_repetitions="${2:-3}"
    "$linux/tarvolo_bench" --benchmark_filter=EveryCore --benchmark_repetitions="${2:-3}"
fi
