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
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"
targets=()
if [ "${1:-}" = pages ]; then
    shift
    targets=(--target tarvolo_page pemrick_page)
    parts=(-DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF)
else
    parts=(-DTP_BUILD_TESTS=ON -DTP_BUILD_BENCHMARKS=ON)
fi
toolchain="$root/scripts/toolchains/wasm32-emscripten.cmake"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# With debugging information ccache also hashes the build folder, and so
# would miss what another clone compiled; the information names that clone's
# folder then, which nothing reads.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Emscripten's tools run on node and need Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

"$root/scripts/install-deps.sh" "$root/scripts/packages/web.list"

native="${BUILD_DIR:-$root/build}"
if [ ! -f "$native/build.ninja" ]; then
    native="$build/host"
    if [ ! -f "$native/build.ninja" ]; then
        cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTP_QT=OFF -DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF >/dev/null
    fi
fi
cmake --build "$native" --target windowclass
generator="$native/toolkit/windowclass"

gtest="$build/googletest"
config=/nonexistent/GTestConfig.cmake
if [ ${#targets[@]} -gt 0 ]; then
    :  # the pages need no GoogleTest
elif ! config="$(find "$gtest/install" -name GTestConfig.cmake 2>/dev/null | grep .)"; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    cmake --build "$gtest/build" --parallel "$(nproc)"
    cmake --install "$gtest/build" >/dev/null
    config="$(find "$gtest/install" -name GTestConfig.cmake)"
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DTP_WINDOWCLASS_GENERATOR="$generator" \
        -DGTest_DIR="$(dirname "$config")" "${parts[@]}" "$@"
elif [ ${#targets[@]} -eq 0 ] && grep -Eq '^TP_BUILD_(TESTS|BENCHMARKS):BOOL=OFF$' "$build/CMakeCache.txt"; then
    cmake -B "$build" -DGTest_DIR="$(dirname "$config")" "${parts[@]}" "$@"
elif [ $# -gt 0 ]; then
    cmake -B "$build" "$@"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
