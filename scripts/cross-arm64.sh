#!/usr/bin/env bash
# Cross-builds the whole project for arm64 (64-bit Arm Linux) with Debian's
# cross compiler into build-arm64/ and runs its tests there under qemu's
# user-mode emulator: the Qt-free layers (the base core with the number
# format and the software extended format, the value set, the batch throw's
# library with its Google Highway kernel, the fuzz targets' replay of their
# seeds), the toolkit, and the two programs with their window tests, on
# Qt's offscreen platform and on a virtual X screen with a window manager and
# a private accessibility bus. Then it makes the arm64 Debian package with
# cpack and checks it with lintian.
#
# The batch tests run the kernel on every arm64 instruction set that Highway
# built it for and the emulated processor reports (NEON, SVE, SVE2, ...), once
# more on processors with shorter SVE vectors, and the script lists the
# instruction sets of each run.
#
# Everything for arm64 beyond the C and C++ libraries of the cross toolchain
# (Qt 6, Google Highway, GoogleTest and all they depend on) comes from
# Debian's arm64 packages of this machine's own release, named in
# scripts/packages/cross-arm64-unpacked.list: mmdebstrap downloads them with
# their dependencies and unpacks them, running nothing of them, into a
# tarball that is kept in $TP_CROSS_CACHE (/var/cache/tarvolo-pemrick for
# root, else ~/.cache/tarvolo-pemrick) under a name made from the release and
# the list, and unpacked into build-arm64/sysroot. A changed list makes a new
# one. Nothing is installed for arm64 on the machine itself: that would pull
# in the arm64 C library, which dpkg keeps at the very version of the
# machine's own and so may upgrade that first. Qt's code generators (moc) are
# the machine's own, and so is the window class generator, which the build
# runs: a native build's (build/, else a small one in build-arm64/host-tools).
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
# With debugging information ccache also hashes the build folder, and so
# misses what another clone (CI's, a worktree) compiled; the information
# names that clone's folder then, which no test reads.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
start=$SECONDS

# The native build of the window class generator, the window tests' virtual
# screen and accessibility bus, lintian; then the cross toolchain.
packages="$root/scripts/packages"
"$root/scripts/install-deps.sh" "$packages"/{base,tests,toolkit,packaging}.txt "$packages/cross-arm64.list"

# The sysroot: made again when the package list or the release changes.
release="$(. /etc/os-release && echo "${VERSION_CODENAME:?no release name in /etc/os-release}")"
mapfile -t wanted < <(sed 's/#.*//' "$packages/cross-arm64-unpacked.list" | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
# "sysroot 2" stands for the way it is made below: a change there changes it.
key="$(printf '%s\n' "sysroot 2" "$release" "${wanted[@]}" | sha256sum | cut -c1-16)"
if [ "$(id -u)" -eq 0 ]; then
    cache="${TP_CROSS_CACHE:-/var/cache/tarvolo-pemrick}"
else
    cache="${TP_CROSS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvolo-pemrick}"
fi
tarball="$cache/arm64-sysroot-$release-$key.tar"
sysroot="$build/sysroot"
if [ "$(cat "$sysroot/.made-from" 2>/dev/null)" != "$key" ]; then
    made="$(mktemp -d)"
    trap 'rm -rf "$made"' EXIT
    if [ ! -f "$tarball" ]; then
        echo "Unpacking Debian $release's arm64 packages ${wanted[*]} and what they depend on"
        # The shared library descriptions of the packages (shlibs) go along, in
        # debian-shlibs at the top: the arm64 package's dependencies are read
        # off them, as dpkg-shlibdeps reads them off the installed packages.
        mmdebstrap --quiet --arch=arm64 --variant=extract --include="$(IFS=,; echo "${wanted[*]}")" \
            --extract-hook='for deb in "$1"/var/cache/apt/archives/*.deb; do dpkg-deb --info "$deb" shlibs 2>/dev/null || true; done | grep -v "^udeb:" >"$1/debian-shlibs"' \
            "$release" "$made/sysroot.tar"
        if mkdir -p "$cache" 2>/dev/null && cp "$made/sysroot.tar" "$tarball.new" 2>/dev/null; then
            mv "$tarball.new" "$tarball"
            find "$cache" -maxdepth 1 -name "arm64-sysroot-$release-*.tar" ! -name "$(basename "$tarball")" -delete
            rm -f "$made/sysroot.tar"
        else
            tarball="$made/sysroot.tar"
        fi
    fi
    rm -rf "$sysroot"
    mkdir -p "$sysroot"
    tar -C "$sysroot" --exclude=./dev -xf "$tarball"
    # Links to absolute paths would lead out of the sysroot, to this
    # machine's own files: the emulator, the linker and CMake follow them
    # inside it.
    while IFS= read -r -d '' link; do
        ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$sysroot$(readlink "$link")")" "$link"
    done < <(find "$sysroot" -type l -lname '/*' -print0)
    # The font settings that fontconfig-config's installation script turns on
    # with its default answers, as on this machine: slight hinting (without
    # it the windows' captions measure a few pixels wider) and no bitmap fonts.
    for conf in 10-hinting-slight.conf 70-no-bitmaps.conf; do
        ln -sfn "../../../usr/share/fontconfig/conf.avail/$conf" "$sysroot/etc/fonts/conf.d/$conf"
    done
    echo "$key" >"$sysroot/.made-from"
    echo "arm64 sysroot ready in $((SECONDS - start)) s"
fi
# Debian 13's packages put everything under /usr, and only its base-files
# links /lib and /bin there, which is not unpacked: the programs' loader
# (/lib/ld-linux-aarch64.so.1), which the emulator looks up in the sysroot,
# would be missing. Debian 12's unpacking makes these links itself.
for dir in bin sbin lib; do
    if [ ! -e "$sysroot/$dir" ] && [ ! -L "$sysroot/$dir" ] && [ -d "$sysroot/usr/$dir" ]; then
        ln -s "usr/$dir" "$sysroot/$dir"
    fi
done

# The window class generator runs at build time, on this machine.
host="${BUILD_DIR:-$root/build}"
if [ ! -f "$host/build.ninja" ]; then
    host="$build/host-tools"
    [ -f "$host/build.ninja" ] || cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$host" --target windowclass
generator="$host/toolkit/windowclass"

configured=$SECONDS
if [ ! -f "$build/build.ninja" ] || ! grep -qxF "TP_WINDOWCLASS_GENERATOR:FILEPATH=$generator" "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTP_BUILD_WINDOWS=ON -DTP_BUILD_BENCHMARKS=OFF -DTP_WERROR=ON \
        -DTP_ARM64_SYSROOT="$sysroot" -DTP_WINDOWCLASS_GENERATOR="$generator" \
        -DGTest_DIR="$sysroot/usr/lib/aarch64-linux-gnu/cmake/GTest"
fi
cmake --build "$build" --parallel "$(nproc)"
built=$SECONDS

# A test program that is not an arm64 program would prove nothing.
for program in tests/numbers/numbers_tests pemrick/pemrick tarvolo/tarvolo; do
    file -L "$build/$program" | grep -q "ARM aarch64" || {
        echo "build-arm64/$program is no arm64 program" >&2
        exit 1
    }
done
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
tested=$SECONDS

# The arm64 Debian package, checked by lintian as the native one is; it
# cannot be installed here.
out="$(mktemp -d)"
chmod 755 "$out"  # lintian runs as nobody when root runs this
trap 'rm -rf "$out" "${made:-}"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb="$(echo "$out"/tarvolo-pemrick_*_arm64.deb)"
[ -f "$deb" ] || { echo "cpack made no arm64 package" >&2; exit 1; }
echo "Built $(basename "$deb"):"
dpkg-deb --field "$deb" Package Version Architecture Depends | sed 's/^/  /'
status=0
bash "$root/scripts/lintian-check.sh" "$deb" || status=1
echo "arm64 stage: sysroot and generator $((configured - start)) s, build $((built - configured)) s," \
     "tests under emulation $((tested - built)) s, package $((SECONDS - tested)) s"
exit $status
