#!/usr/bin/env bash
# Cross-builds the Qt-free layers for arm64 (64-bit Arm Linux) with Debian's
# cross compiler into build-arm64/ and runs their tests there under qemu's
# user-mode emulator: the base core with the number format and the software
# extended format, the value set superposition, their test programs and the
# fuzz targets' replay of their seeds. GoogleTest is built for arm64 from the
# sources Debian ships in /usr/src/googletest, so no arm64 packages (and no
# second architecture in dpkg) are needed. The test times under emulation
# say nothing about the speed on a real arm64 processor.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-arm64"
toolchain="$root/scripts/toolchains/aarch64-linux-gnu.cmake"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"

"$root/scripts/install-deps.sh" "$root/scripts/packages/cross-arm64.list"

start=$SECONDS
gtest="$build/googletest"
if ! config="$(find "$gtest/install" -name GTestConfig.cmake 2>/dev/null | grep .)"; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF
    cmake --build "$gtest/build" --parallel "$(nproc)"
    cmake --install "$gtest/build" >/dev/null
    config="$(find "$gtest/install" -name GTestConfig.cmake)"
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTP_BUILD_WINDOWS=OFF -DTP_BUILD_BENCHMARKS=OFF \
        -DGTest_DIR="$(dirname "$config")"
fi
cmake --build "$build" --parallel "$(nproc)"
built=$SECONDS

# A test program that is not an arm64 program would prove nothing.
file -L "$build/tests/numbers/numbers_tests" | grep -q "ARM aarch64" || {
    echo "build-arm64 holds no arm64 programs" >&2
    exit 1
}
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
echo "arm64 stage: build $((built - start)) s, tests under emulation $((SECONDS - built)) s"
