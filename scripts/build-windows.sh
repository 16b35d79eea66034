#!/usr/bin/env bash
# Builds the Windows edition with Debian's mingw-w64 into build-windows/
# (64-bit, every program one static .exe): the Qt-free layers (the base core
# with the number format, the value set, the batch throw's library with its
# Highway kernel, the toolkit's model and the window units), their tests,
# which run under Wine (ctest in build-windows/ runs them through
# scripts/wine-run.sh), and the programs wherever the toolkit builds them.
# Configures once; further arguments are CMake options, given to that
# configuration (or to a new one over it).
#
# The window class generator runs at build time, so it comes from a build
# for this machine: the main build's (build/, or BUILD_DIR) where it is
# configured, else one of its own in build-windows/host with nothing but the
# generator. GoogleTest is built for Windows from the sources Debian ships in
# /usr/src/googletest; Highway's headers come from libhwy-dev, the two files
# of its library that the batch throw needs from Debian's source package of
# the same version (scripts/highway-source.sh).
#   scripts/build-windows.sh programs [OPTION...]   only the two programs; a
#                                                   build-windows/ configured
#                                                   here leaves the tests out
# TP_WINDOWS_BUILD_DIR names another folder than build-windows/ (the release's).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
build="${TP_WINDOWS_BUILD_DIR:-$root/build-windows}"
toolchain="$root/scripts/toolchains/x86_64-w64-mingw32.cmake"

"$root/scripts/install-deps.sh" "$root/scripts/packages/windows.list"
tp_generator "$build/host"
highway="$(bash "$root/scripts/highway-source.sh" "$build/highway-source")"
first=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DTP_BUILD_BENCHMARKS=OFF)
common=(-DTP_WINDOWCLASS_GENERATOR="$TP_GENERATOR" -DTP_HWY_SOURCE="$highway")

if [ "${1:-}" = programs ]; then
    shift
    tp_configure "$build" "${first[@]}" -DTP_BUILD_TESTS=OFF -- "${common[@]}" "$@"
    targets=()
    for program in tarvolo pemrick; do
        if cmake --build "$build" --target help | grep -q "^$program:"; then
            targets+=(--target "$program")
        fi
    done
    if [ ${#targets[@]} -eq 0 ]; then
        echo "This clone has no Windows programs yet (the toolkit's Win32 backend makes them):" \
             "configured $build, built nothing."
        exit 0
    fi
    cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
    exit
fi

tp_googletest "$toolchain" "$build/googletest"
tp_configure "$build" "${first[@]}" -- "${common[@]}" -DGTest_DIR="$TP_GTEST_DIR" -DTP_BUILD_TESTS=ON "$@"
cmake --build "$build" --parallel "$(nproc)"
