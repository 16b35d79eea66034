#!/usr/bin/env bash
# Cross-builds the Qt-free layers for arm64 (64-bit Arm Linux) with Debian's
# cross compiler into build-arm64/ and runs their tests there under qemu's
# user-mode emulator: the base core with the number format and the software
# extended format, the value set superposition, the batch throw's library
# tarvolo_core with its Google Highway kernel, their test programs and the
# fuzz targets' replay of their seeds. The batch tests run the kernel on every
# arm64 instruction set that Highway built it for and the emulated processor
# reports (NEON, SVE, SVE2, ...), once more on processors with shorter SVE
# vectors, and the script lists the instruction sets of each run.
#
# GoogleTest is built for arm64 from the sources Debian ships in
# /usr/src/googletest. Google Highway comes from Debian's arm64 packages
# (scripts/packages/cross-arm64-unpacked.list and the libhwy runtime package
# they depend on), which are downloaded and unpacked into build-arm64/sysroot,
# not installed: installing an arm64 library would pull in the arm64 C
# library, which dpkg keeps at the very version of the machine's own and so
# may upgrade that first. Downloading them needs arm64 in dpkg's list of
# architectures: if it is missing, the script adds it (as root or through
# sudo) and refreshes apt's package lists; nothing else changes on the
# machine.
#
# The test times under emulation say nothing about the speed on a real arm64
# processor, and the batch test of the largest count (two billion draws) is
# skipped under the emulator, which the tests learn from the variable
# TP_EMULATOR that the emulator hands them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-arm64"
toolchain="$root/scripts/toolchains/aarch64-linux-gnu.cmake"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"

"$root/scripts/install-deps.sh" "$root/scripts/packages/cross-arm64.list"

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi

sysroot="$build/sysroot"
if [ ! -f "$sysroot/usr/lib/aarch64-linux-gnu/pkgconfig/libhwy.pc" ]; then
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "Adding arm64 to dpkg's architectures, to download its packages"
        "${as_root[@]}" dpkg --add-architecture arm64
        "${as_root[@]}" apt-get update -qq
    elif ! apt-cache show libhwy-dev:arm64 >/dev/null 2>&1; then
        "${as_root[@]}" apt-get update -qq
    fi
    mapfile -t wanted < <(sed 's/#.*//' "$root/scripts/packages/cross-arm64-unpacked.list" | tr -s ' \t' '\n' | sed '/^$/d')
    # The shared libraries behind the development packages (libhwy1, or
    # libhwy1t64 in Debian 13), the C and C++ libraries aside, which the
    # cross toolchain has.
    mapfile -t runtime < <(apt-cache depends --no-recommends --no-suggests "${wanted[@]/%/:arm64}" |
        sed -n 's/^ *Depends: \(libhwy[^:]*\):arm64$/\1/p' | sort -u)
    debs="$(mktemp -d)"
    trap 'rm -rf "$debs"' EXIT
    (cd "$debs" && apt-get download -q "${wanted[@]/%/:arm64}" "${runtime[@]/%/:arm64}")
    rm -rf "$sysroot"
    mkdir -p "$sysroot"
    for deb in "$debs"/*.deb; do
        dpkg-deb -x "$deb" "$sysroot"
    done
fi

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
        -DGTest_DIR="$(dirname "$config")" -DTP_ARM64_SYSROOT="$sysroot"
fi
cmake --build "$build" --parallel "$(nproc)"
built=$SECONDS

# A test program that is not an arm64 program would prove nothing.
file -L "$build/tests/numbers/numbers_tests" | grep -q "ARM aarch64" || {
    echo "build-arm64 holds no arm64 programs" >&2
    exit 1
}
# The batch tests name the kernel's targets they ran in their output, which
# ctest keeps for the passed tests too.
run_tests() {
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@")
    grep -ho "Highway targets run:.*" "$build/Testing/Temporary/LastTest.log" | sort -u
}
run_tests
# qemu's default processor has SVE vectors of 512 bits. The batch tests run
# again on processors with vectors of 128 and 256 bits, where Highway has
# targets of their own (SVE2_128, SVE_256) and SVE draws fewer lanes at once.
for bits in 128 256; do
    echo "The batch tests on an emulated processor with ${bits}-bit SVE vectors:"
    QEMU_CPU="max,sve$bits=on" run_tests -R '^(CountDraws|ThrowBatch)\.'
done
echo "arm64 stage: build $((built - start)) s, tests under emulation $((SECONDS - built)) s"
