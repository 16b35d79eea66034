#!/usr/bin/env bash
# Cross-builds the whole project for arm64 (64-bit Arm Linux) with Debian's
# cross compiler into build-arm64/ and runs its tests there under qemu's
# user-mode emulator: the Qt-free layers (the base core with the number
# format and the software extended format, the value set, the batch throw's
# library with its Google Highway kernel, the fuzz targets' replay of their
# seeds), the toolkit, and the two programs with their window tests, on
# Qt's offscreen platform and on a virtual X screen with a window manager and
# a private accessibility bus. Then it makes the arm64 Debian package with
# cpack, leaves it in build-arm64/ and checks it with lintian.
#   scripts/cross-arm64.sh            all of that
#   scripts/cross-arm64.sh package    the two programs and the package alone,
#                                     no tests (TP_ARM64_BUILD_DIR names
#                                     another folder than build-arm64/)
#
# The batch tests run the kernel on every arm64 instruction set that Highway
# built it for and the emulated processor reports (NEON, SVE, SVE2, ...), once
# more on processors with shorter SVE vectors, and the script lists the
# instruction sets of each run.
#
# Everything for arm64 beyond the C and C++ libraries of the cross toolchain
# (Qt 6, Google Highway, GoogleTest and all they depend on) comes from
# Debian's arm64 packages, unpacked into build-arm64/sysroot by
# scripts/arm64-sysroot.sh. Qt's code generators (moc) are the machine's own,
# and so is the window class generator, which the build runs: a native
# build's (build/, else a small one in build-arm64/host-tools).
#
# The test times under emulation say nothing about the speed on a real arm64
# processor, and the batch test of the largest count (two billion draws) is
# skipped under the emulator, which the tests learn from the variable
# TP_EMULATOR that the emulator hands them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TP_ARM64_BUILD_DIR:-$root/build-arm64}"
only_package=
if [ "${1:-}" = package ]; then
    only_package=1
    shift
fi
toolchain="$root/scripts/toolchains/aarch64-linux-gnu.cmake"
source "$root/scripts/lib.sh"
start=$SECONDS

# The native build of the window class generator, the window tests' virtual
# screen and accessibility bus, lintian; then the cross toolchain.
packages="$root/scripts/packages"
"$root/scripts/install-deps.sh" "$packages"/{base,tests,toolkit,packaging}.txt "$packages/cross-arm64.list"

sysroot="$build/sysroot"
bash "$root/scripts/arm64-sysroot.sh" "$sysroot"

# The window class generator runs at build time, on this machine.
tp_generator "$build/host-tools"

configured=$SECONDS
if [ -n "$only_package" ]; then
    # The programs of the tests run from the build folder and find the
    # sysroot's libraries through their run path; installing removes that
    # path but leaves its room in the program, whose size would then follow
    # the folder of the clone.
    parts=(-DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF -DCMAKE_SKIP_BUILD_RPATH=ON)
    targets=(--target runtime)
else
    parts=(-DTP_BUILD_TESTS=ON -DTP_BUILD_BENCHMARKS=OFF)
    targets=()
fi
tp_configure "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- \
    -DTP_BUILD_WINDOWS=ON -DTP_WERROR=ON "${parts[@]}" \
    -DTP_ARM64_SYSROOT="$sysroot" -DTP_WINDOWCLASS_GENERATOR="$TP_GENERATOR" \
    -DGTest_DIR="$sysroot/usr/lib/aarch64-linux-gnu/cmake/GTest" "$@"
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
built=$SECONDS

# A test program that is not an arm64 program would prove nothing.
checked=(pemrick/pemrick tarvolo/tarvolo)
[ -n "$only_package" ] || checked+=(tests/numbers/numbers_tests)
for program in "${checked[@]}"; do
    file -L "$build/$program" | grep -q "ARM aarch64" || {
        echo "build-arm64/$program is no arm64 program" >&2
        exit 1
    }
done
if [ -z "$only_package" ]; then
    # The batch tests name the kernel's targets they ran in their output, which
    # ctest keeps for the passed tests too. The window tests that start a program
    # on a virtual screen of their own pick the X platform there themselves.
    run_tests() {
        (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@")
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
fi
tested=$SECONDS

# The arm64 Debian package, checked by lintian as the native one is; it
# cannot be installed here.
rm -f "$build"/tarvolo-pemrick_*_arm64.deb
(cd "$build" && cpack -G DEB -B "$build" >/dev/null)
deb="$(echo "$build"/tarvolo-pemrick_*_arm64.deb)"
[ -f "$deb" ] || { echo "cpack made no arm64 package" >&2; exit 1; }
echo "Built $deb:"
dpkg-deb --field "$deb" Package Version Architecture Depends | sed 's/^/  /'
status=0
bash "$root/scripts/lintian-check.sh" "$deb" || status=1
echo "arm64 stage: sysroot and generator $((configured - start)) s, build $((built - configured)) s," \
     "tests under emulation $((tested - built)) s, package $((SECONDS - tested)) s"
exit $status
