#!/usr/bin/env bash
# Builds the browser edition with Debian's Emscripten into build-web/
# (WebAssembly, SIMD128): the Qt-free layers (the base core with the number
# format, the value set, the batch throw's library with its Highway kernel,
# the toolkit's model and the two window units), their tests, which run
# under node, and the batch throw's benchmark. Configures once; further
# arguments are CMake options, given to that configuration (or to a new one
# over it).
#
# The window class generator runs at build time, so it comes from a build
# for this machine: the main build's (build/, or BUILD_DIR) where it is
# configured, else one of its own in build-web/host with nothing but the
# generator. GoogleTest is built for WebAssembly from the sources Debian
# ships in /usr/src/googletest; Highway's headers come from libhwy-dev.
#   scripts/build-web.sh pages [OPTION...]   only the two pages; a build-web/
#                                            configured here leaves the tests
#                                            and the benchmark out
# TP_WEB_BUILD_DIR names another folder than build-web/ (the release's).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
build="${TP_WEB_BUILD_DIR:-$root/build-web}"
toolchain="$root/scripts/toolchains/wasm32-emscripten.cmake"
# Emscripten's tools run on node and need Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

"$root/scripts/install-deps.sh" "$root/scripts/packages/web.list"
tp_generator "$build/host"
first=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DTP_WINDOWCLASS_GENERATOR="$TP_GENERATOR")

if [ "${1:-}" = pages ]; then
    shift
    tp_configure "$build" "${first[@]}" -DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF -- "$@"
    cmake --build "$build" --parallel "$(nproc)" --target tarvolo_page pemrick_page
    exit
fi

tp_googletest "$toolchain" "$build/googletest" -Dgtest_disable_pthreads=ON
tp_configure "$build" "${first[@]}" -- -DGTest_DIR="$TP_GTEST_DIR" -DTP_BUILD_TESTS=ON -DTP_BUILD_BENCHMARKS=ON "$@"
cmake --build "$build" --parallel "$(nproc)"
