#!/usr/bin/env bash
# The Windows edition: the Qt-free layers (and the programs, where the
# toolkit builds them) cross-built for 64-bit Windows with mingw-w64 into
# build-windows/ (scripts/build-windows.sh), and every test there run under
# Wine by ctest, on a virtual screen of this stage's own, in a Wine prefix of
# the build's own (build-windows/wine). Wine's server is started before
# ctest and stopped after it: a server that a test's program started would
# hold ctest's output pipe open until the test's time-out. The tests of the
# layout at the screen's DPI run again at 144 and 192 dpi.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib.sh"
source "$root/scripts/wine-env.sh"
build="$root/build-windows"
# mingw-w64, Wine and the virtual screen are installed with apt-get.
tp_as_root || tp_skip "installing mingw-w64 and Wine needs root or sudo; would cross-build for Windows and run the tests under Wine"
start=$SECONDS
bash "$root/scripts/build-windows.sh" -DTP_WERROR=ON
built=$SECONDS
tp_wine_prefix "$build/wine"
prefix=$SECONDS
tp_xvfb_start
trap 'tp_wine_server_stop; tp_xvfb_stop' EXIT
tp_wine_server_start
LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" cmd /c exit </dev/null >/dev/null 2>&1
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
# The layout and the error box again on screens of 144 and 192 dpi (150 and
# 200 %), each in a prefix of its own whose LogPixels says so, on a screen
# of as many pixels more (1280 by 1024 at 96 dpi).
for dpi in 144 192; do
    tp_wine_server_stop
    tp_xvfb_stop
    tp_xvfb_start "$((1280 * dpi / 96))x$((1024 * dpi / 96))"
    TP_WINE_DPI=$dpi tp_wine_prefix "$build/wine-$dpi" # as wine-run.sh names it
    tp_wine_server_start
    LC_ALL="$TP_WINE_LOCALE" "$TP_WINE" cmd /c exit </dev/null >/dev/null 2>&1
    (cd "$build" && TP_WINE_DPI=$dpi ctest --output-on-failure --parallel "$(nproc)" \
        -R 'AtTheScreensDpi|StaysOnTheScreen')
done
echo "windows stage: build $((built - start)) s, Wine prefix $((prefix - built)) s," \
     "tests under Wine $((SECONDS - prefix)) s"
